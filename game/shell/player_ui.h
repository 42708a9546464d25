#pragma once
// The shell's HUD: the top bar of balances, the bottom menu with its confirmation row, captions
// and badges, the options button, the country-flag marker and the ban panel with its timer.

#include <array>
#include <string_view>

#include "engine/ui/control.h"
#include "game/ui/captions.h"

namespace engine {
class BaseButton;
class Button;
class Label;
class Panel;
class Timer;
}  // namespace engine

namespace game {

// A badge: an icon with a count on a menu button, hidden together.
struct Badge {
  engine::Control* icon = nullptr;
  engine::Label* count = nullptr;
  // Shows the count when it is above 0, hides the badge otherwise.
  void show_count(std::int64_t value) const;
};

class PlayerUi : public engine::Control {
 public:
  PlayerUi();

  engine::Control* bottom() const { return bottom_; }
  engine::Control* bottom_confirmation() const { return bottom_confirmation_; }
  engine::Button* menu_button(std::size_t entry) const { return menu_buttons_[entry]; }
  engine::Button* confirmation_button(std::size_t entry) const { return confirmation_buttons_[entry]; }
  engine::Button* menu_button(std::string_view name) const;
  engine::Button* options_button() const { return options_; }
  engine::Control* country_flag_notify() const { return country_flag_notify_; }
  engine::Panel* banned() const { return banned_; }
  engine::Timer* close_game() const { return close_game_; }
  const Badge& box_badge() const { return box_badge_; }
  const Badge& quest_badge() const { return quest_badge_; }
  const Badge& shop_badge() const { return shop_badge_; }
  engine::Label* gem_label() const { return gem_; }
  engine::Label* soul_label() const { return soul_; }
  engine::Label* gold_label() const { return gold_; }
  engine::Label* blood_label() const { return blood_; }

 protected:
  // Captions, then the soul balance as plain text.
  void ready() override;
  // Every frame: the soul balance as plain decimal text (the shell writes the other balances).
  void process(double delta) override;

 private:
  Captions captions_;
  void build_top(engine::Control& root);
  void build_menu(engine::Control& root);
  Badge add_badge(std::string_view icon, std::string_view label, std::size_t entry);
  void write_soul();

  engine::Control* bottom_ = nullptr;
  engine::Control* bottom_confirmation_ = nullptr;
  engine::Control* descriptions_ = nullptr;
  std::array<engine::Button*, 7> menu_buttons_{};
  std::array<engine::Button*, 7> confirmation_buttons_{};
  engine::Button* options_ = nullptr;
  engine::Control* country_flag_notify_ = nullptr;
  engine::Panel* banned_ = nullptr;
  engine::Timer* close_game_ = nullptr;
  Badge box_badge_, quest_badge_, shop_badge_;
  engine::Label *gem_ = nullptr, *soul_ = nullptr, *gold_ = nullptr, *blood_ = nullptr;
};

}  // namespace game
