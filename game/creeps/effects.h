#pragma once
// `Effects`: the rarity glow behind cards, items, coins and prizes. Its three parts pulse with the
// "default" animation and take the colour of `rarity` from the animation of that name.

#include <string>

#include "engine/2d/node2d.h"

namespace engine {
class AnimationPlayer;
class Sprite2D;
}  // namespace engine

namespace game {

class Effects : public engine::Node2D {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Effects";
  static constexpr double kLargestPart = 150;  // the size of the largest of the three parts
  static constexpr double kPulseGrowth = 0.1;   // how much the outer parts grow at the top of their pulse
  // How far the glow reaches from its centre at its largest, at size_scale 1.
  static constexpr double kReach = kLargestPart * (1 + kPulseGrowth) / 2;

  Effects();

  std::string rarity = "common";  // may change at any time; the glow follows within a frame
  bool no_use_rarity = false;
  double size_scale = 1;  // multiplies the animated size of the parts (0.5: a glow of half size)

  engine::Sprite2D* ball_glow() const { return parts_[0]; }
  // The reach at this glow's size, so that a layout keeps it clear of what must read.
  double reach() const { return kReach * size_scale; }

 protected:
  void ready() override;
  // Re-applies the rarity, then sizes the parts: their animated scale times size_scale.
  void process(double delta) override;

 private:
  engine::Sprite2D* parts_[3] = {};
  double animated_scale_[3] = {1, 1, 1};  // set by the "default" animation each frame
  engine::AnimationPlayer* animation_ = nullptr;
  engine::AnimationPlayer* rarity_player_ = nullptr;
};

}  // namespace game
