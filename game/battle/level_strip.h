#pragma once
// `CurrentLevelSection`: the strip of five stage marks with the current level, running the other way
// on every other level: the dots mark the stages done and the indicator stands on the current one.

#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/control.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace game {

class CurrentLevelSection : public engine::Control {
 public:
  static constexpr std::array<double, 5> kEvenMarks = {522, 410, 300, 191, 63};
  static constexpr std::array<double, 5> kOddMarks = {63, 191, 300, 410, 522};
  static constexpr double kHeight = 34;

  CurrentLevelSection();

  // The marker's x for a stage on a level.
  static double marker_x(std::int64_t level, std::int64_t stage);

  engine::Label* main_level() const { return main_level_; }
  engine::Control* indicator() const { return indicator_; }
  engine::AnimationPlayer* level_animation() const { return level_animation_; }

 protected:
  void ready() override;

 private:
  engine::Control* add_side(const char* dots, const char* container, const std::array<double, 5>& marks);

  engine::Label* main_level_;
  engine::Control* indicator_;
  engine::AnimationPlayer* level_animation_;
};

// `LeftLevelSection`: the strip piece of another level, with its picture, its number, its boss
// icon and its dots; a level already played shows only its number and its dots, dimmed.
class LeftLevelSection : public engine::Control {
 public:
  static constexpr double kWidth = 150, kHeight = 56;

  LeftLevelSection();

  // Set where the piece is placed, before it joins the tree.
  std::string background_texture;
  std::int64_t level = 1;
  bool is_completed = false;

  engine::Label* main_level() const { return main_level_; }

 protected:
  void ready() override;

 private:
  engine::Label* main_level_;
};

}  // namespace game
