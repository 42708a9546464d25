/*
 * Turns a tower's shot into its bullet's launch values, leaving the target empty when the shot has
 * none or the game state is not idle.
 */
#include "game/battle/tower_shot.h"

#include <cmath>

#include "game/state/constants.h"

namespace game {

BulletLaunch bullet_launch(const TowerShot& shot, std::string_view game_state) {
  BulletLaunch launch;
  launch.damage = shot.damage;
  if (game_state == Constants::IDLE && shot.target) launch.target = engine::NodeRef<engine::Node>(shot.target);
  launch.speed = shot.speed;
  launch.effects = shot.effects;
  launch.attack = shot.attack_sprite;
  launch.global_position = shot.muzzle.origin;
  // Speed 100 with muzzle y axis (0, 1) gives (0, -100).
  launch.velocity = shot.muzzle.y * -shot.speed;
  launch.rotation = std::atan2(launch.velocity.y, launch.velocity.x);
  launch.tower_type = shot.tower_type;
  return launch;
}

}  // namespace game
