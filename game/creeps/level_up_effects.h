#pragma once
// `LevelUpEffects`: the burst over the creep after a level-up ("+1" rising and fading), blue-violet
// after a rank-up. It frees itself when its animation ends.

#include "engine/2d/node2d.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace game {

class LevelUpEffects : public engine::Node2D {
 public:
  static constexpr double kSeconds = 0.8;

  LevelUpEffects();

  bool rank_up = false;  // set before it is added

  engine::Label* plus_one() const { return plus_one_; }

 protected:
  void ready() override;

 private:
  engine::Label* plus_one_ = nullptr;
  engine::AnimationPlayer* animation_ = nullptr;
};

}  // namespace game
