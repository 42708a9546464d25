#pragma once
// `BossesBerserkerForm`: the three-layer look of a shadow-chain boss, the node `Shadow` of a tower.

#include <array>
#include <string>
#include <string_view>

#include "engine/2d/node2d.h"

namespace engine {
class AnimatedSprite2D;
}

namespace game {

class BossesBerserkerForm : public engine::Node2D {
 public:
  BossesBerserkerForm();

  std::string sprite;  // an animation name

  // Plays `sprite` on the three layers.
  void load_sprites();
  void play_fire(std::string_view animation);

 protected:
  void ready() override;

 private:
  void play_all(std::string_view animation);

  std::array<engine::AnimatedSprite2D*, 3> layers_{};
};

}  // namespace game
