#pragma once
// `prize`: the lucky-box prize screen. The box has credited everything; the screen shows the
// prizes in its six places, records newly won items in the collection, and pauses the game
// while it is open. It closes on its countdown, OK (when pressed down), Close or the back
// request, once, and always leaves the game unpaused.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "game/rewards/prize_draw.h"

namespace engine {
class AnimationPlayer;
class Button;
class Label;
class TextureRect;
class Timer;
}  // namespace engine

namespace game {

class Global;

// The speed of a rebirth run, which the screen gives back when it closes.
inline constexpr double kRebirthTimeScale = 14;

class prize : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Prize";
  static constexpr double kCountdownSeconds = 10;
  static constexpr double kBoxOpeningSeconds = 0.8;
  static constexpr std::array<std::string_view, 6> kPlaces = {"one", "two", "three", "four", "five", "six"};

  prize();

  // Before the screen enters the tree: prize i goes to place i.
  void add_prizes(const std::vector<PrizeEntry>& prizes);
  std::string box_type = "common";  // the rarity of the box being opened, for its picture
  void close();

  engine::Control* place(std::size_t index) const { return places_[index]; }
  engine::Control* display() const { return display_; }
  engine::Button* ok_button() const { return ok_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void fill_place(engine::Control& place, const PrizeEntry& entry);

  engine::Label* header_;
  engine::TextureRect* box_picture_;
  engine::Control* display_;
  std::array<engine::Control*, 6> places_{};
  engine::Button* ok_;
  engine::Button* close_;
  engine::Timer* countdown_;
  engine::Timer* box_opening_;
  engine::AnimationPlayer* animation_;
  std::vector<PrizeEntry> prizes_;
  bool closing_ = false;
};

}  // namespace game
