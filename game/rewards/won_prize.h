#pragma once
// `WonPrize`: the victory prize screen after a cleared campaign boss stage or a first win over a
// boss. It pays what its opener set in `props` as it opens (so closing early loses nothing), shows
// it, and on its timer or Close leads on: to the next campaign stage, or back to the mode hub.

#include <array>
#include <string_view>

#include "engine/ui/control.h"
#include "game/rewards/victory_prize.h"

namespace engine {
class Button;
class ColorRect;
class Label;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class Resources;
class WonBg;

class WonPrize : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/WonPrize";
  static constexpr double kCloseSeconds = 6;
  static constexpr double kRebirthCloseSeconds = 1;

  WonPrize();

  WonPrizeProps props;  // set before the screen enters the tree

  engine::Control* potion_entry(std::size_t slot) const { return potions_[slot]; }
  engine::Label* description() const { return description_; }
  engine::Label* shadow_mark() const { return shadow_; }
  engine::Button* close_button() const { return close_; }
  engine::Timer* close_timer() const { return timer_; }
  Resources* resources() const { return resources_; }
  WonBg* background() const { return background_; }

 protected:
  void ready() override;

 private:
  void close();

  engine::ColorRect* backdrop_;
  WonBg* background_;
  engine::Label* shadow_;
  engine::TextureRect* box_;
  engine::Label* description_;
  Resources* resources_;
  engine::Label* potions_title_;
  std::array<engine::Control*, 5> potions_{};
  std::array<engine::TextureRect*, 5> potion_icons_{};
  std::array<engine::Label*, 5> potion_amounts_{};
  engine::Button* close_;
  engine::Timer* timer_;
  bool closing_ = false;
};

}  // namespace game
