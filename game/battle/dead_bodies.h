#pragma once
// `DeadBodies`: the corpse a dying creep leaves; it stays as long as the battle scene.

#include <cstdint>
#include <string_view>

#include "engine/2d/node2d.h"

namespace engine {
class Sprite2D;
}

namespace game {

class DeadBodies : public engine::Node2D {
 public:
  static constexpr std::string_view kScenePath = "Scenes/DeadBodies";

  DeadBodies();

  engine::Vector2 position_body;  // global
  std::int64_t body = 0;   // body picture 1 to 4, drawn when the corpse enters the tree
  std::int64_t blood = 0;  // blood picture 6 to 9

  engine::Sprite2D* body_sprite() const { return sprite_; }
  engine::Sprite2D* blood_sprite() const { return blood_; }

 protected:
  void enter_tree() override;
  void ready() override;

 private:
  engine::Sprite2D* sprite_;
  engine::Sprite2D* blood_;
};

}  // namespace game
