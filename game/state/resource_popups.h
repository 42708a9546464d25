#pragma once
// The pop-ups of the wallet: the gained-resource and spent-resource pop-ups (children of `Global`,
// so they outlive screen switches) and the floating text that rises from a spent amount.

#include <array>
#include <string>

#include "engine/2d/node2d.h"
#include "engine/core/math.h"
#include "game/numbers/number.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace game {

// A text that drifts up and to the right, shrinks and fades, and frees itself after one second.
class FloatingText : public engine::Node2D {
 public:
  static constexpr double kLifetime = 1.0;

  FloatingText();

  engine::Vector2 velocity{50, -100};  // pixels per second; y grows downward
  engine::Vector2 gravity{0, 1};
  double mass = 100;
  engine::Color color;
  engine::Vector2 position_;

  void set_text(const std::string& text);
  const std::string& text() const;

 protected:
  // Takes its start position and colour and starts the fade and scale changes.
  void ready() override;
  // Falls under gravity; frees itself at the end of its life.
  void process(double delta) override;

 private:
  engine::Label* label_;
  double age_ = 0;
};

// The four labels "Soul", "Gold", "Blood", "Gem" and the amounts they show, in that order.
class ResourcePopup : public engine::Node2D {
 public:
  Number soul = 0, gold = 0, blood = 0, gem = 0;

  engine::Label* label(std::size_t place) const { return labels_[place]; }

 protected:
  // The pop-up drifts up over its one animation, then frees itself.
  ResourcePopup(std::string name, std::string animation, double length);
  std::array<Number, 4> amounts() const { return {soul, gold, blood, gem}; }
  // Each label shows its amount in the short form; a label of 0 is hidden. Notes the start place.
  void fill_labels();
  engine::AnimationPlayer* animation_;

 private:
  std::array<engine::Label*, 4> labels_{};
  engine::Vector2 start_;
};

class GainResource : public ResourcePopup {
 public:
  static constexpr double kAnimationLength = 1.2;
  GainResource();

 protected:
  // Fills the labels and plays "Gain"; the pop-up frees itself when it ends.
  void ready() override;
};

class SpentResource : public ResourcePopup {
 public:
  static constexpr double kAnimationLength = 1.2;
  SpentResource();

 protected:
  // Fills the labels and sends the last amount that is not 0 up as a red floating text.
  void ready() override;
};

}  // namespace game
