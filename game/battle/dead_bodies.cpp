/*
 * Places a corpse made of two pictures, blood below and body above. The numbers are settled on
 * entering the tree, before `ready` turns them into texture paths.
 */
#include "game/battle/dead_bodies.h"

#include <string>

#include "engine/2d/sprite2d.h"
#include "engine/scene/scene_tree.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace game {
namespace {

constexpr engine::Vector2 kBodySize{36, 20};

std::string picture(std::int64_t number) { return "Sprites/DeadBodies/" + std::to_string(number) + ".png"; }

}  // namespace

DeadBodies::DeadBodies() : engine::Node2D("DeadBodies") {
  blood_ = add_child_new<engine::Sprite2D>("blood");
  sprite_ = add_child_new<engine::Sprite2D>("Sprite");
  blood_->size = kBodySize * 1.2;
  sprite_->size = kBodySize;
  z_index = -1;  // under the walking creeps
}

void DeadBodies::enter_tree() {
  // A body number set beforehand skips both draws, so whoever sets `body` must set `blood` too.
  if (body != 0) return;
  Global& g = global(*tree());
  body = g.random(1, 5);
  blood = g.random(6, 10);
}

void DeadBodies::ready() {
  set_global_position(position_body);
  sprite_->texture = picture(body);
  blood_->texture = picture(blood);
}

}  // namespace game
