#pragma once
// `CardToBeSelected`: an offer card of the mystic run. It offers a random owned creep whose rarity
// still has a coin; its select button spends that coin and queues the creep, and it draws again
// when its refresh timer runs out. With no coin left it offers "nothing", which cannot be picked.

#include <cstdint>
#include <string>

#include "engine/ui/control.h"
#include "game/mystic/mystic_rules.h"

namespace engine {
class AnimatedSprite2D;
class AnimationPlayer;
class Button;
class ColorRect;
class Label;
class ProgressBar;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class Mystic;

class CardToBeSelected : public engine::Control {
 public:
  explicit CardToBeSelected(std::string name = "CardToBeSelected");

  mystic::MysticCreepOffer creep = mystic::placeholder_offer();
  std::string rarity = "common";

  // Draws an offer, shows it, or both in that order.
  void update_creep_id();
  void set_buttom_image();
  void set_properties();

  engine::Button* select_button() const { return select_; }
  engine::ProgressBar* refresh_bar() const { return refresh_bar_; }
  engine::Timer* refresh_timer() const { return refresh_timer_; }
  engine::Label* mark() const { return mark_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  Mystic* mode() const;
  void check_coins(const Mystic& mode);
  void on_select();

  engine::ColorRect* backing_;
  engine::Label* name_;
  engine::AnimatedSprite2D* picture_;
  engine::TextureRect* tag_;
  engine::Label* mark_;
  engine::ProgressBar* refresh_bar_;
  engine::Button* select_;
  engine::AnimationPlayer* player_;
  engine::Timer* init_timer_;
  engine::Timer* refresh_timer_;
  std::uint64_t pressed_frame_ = 0;
  bool pressed_once_ = false;
};

}  // namespace game
