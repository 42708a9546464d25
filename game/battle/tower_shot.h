#pragma once
// A tower's shot as the shell receives it, and what the shell hands the bullet it creates.

#include <optional>
#include <string>
#include <string_view>

#include "engine/2d/transform2d.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "game/numbers/number.h"

namespace game {

// The freeze a water tower's shot carries.
struct FreezeEffect {
  Number time = 0;
  Number factor = 0;
};

// The effects record of every shot; splash and stun are carried by no tower.
struct TowerEffects {
  std::optional<FreezeEffect> freeze;
};

// The values of a tower's `shoot` signal, in its order.
struct TowerShot {
  engine::Transform2D muzzle;  // global transform of the muzzle
  double speed = 0;
  Number damage = 0;
  TowerEffects effects;
  std::string tower_type;
  std::string attack_sprite;
  engine::Node* target = nullptr;
};

// What a new bullet is given before it is added under the shell.
struct BulletLaunch {
  Number damage = 0;
  engine::NodeRef<engine::Node> target;  // only in the campaign (game state "idle")
  double speed = 0;
  TowerEffects effects;
  std::string attack;
  engine::Vector2 global_position;
  engine::Vector2 velocity;  // the muzzle's up axis (its negative y axis) times the speed
  double rotation = 0;       // the angle of the velocity
  std::string tower_type;
};

BulletLaunch bullet_launch(const TowerShot& shot, std::string_view game_state);

// The root of the "Scenes/Bullet" scene takes its launch values through this.
class LaunchedBullet {
 public:
  virtual ~LaunchedBullet() = default;
  virtual void launch(const BulletLaunch& values) = 0;
};

}  // namespace game
