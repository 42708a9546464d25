#include "game/battle/gold_chest.h"

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/collision_layers.h"
#include "game/battle/creep_at.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace game {
namespace {

constexpr double kChestRadius = 20;

}  // namespace

GoldChest::GoldChest() : engine::Node2D("GoldChest") {
  auto* picture = add_child_new<engine::Sprite2D>("Sprite", "Sprites/Items/gold_chest.png");
  picture->size = {34, 30};
  area_ = add_child_new<engine::Area2D>("Area2D");
  area_->collision_layer = collision::kNone;
  area_->collision_mask = collision::kBody;
  area_->add_child(engine::CollisionShape2D::circle(kChestRadius));
  area_->area_entered.connect(this, [this](engine::Area2D* area) { on_area_entered(area); });
}

void GoldChest::ready() { gold = gold * global(*tree()).currentLevel; }

void GoldChest::on_area_entered(engine::Area2D* area) {
  // Pays once: a second creep in the same step, or in the step before the chest is freed, gets nothing.
  if (paid_ || !creep_at(area)) return;
  paid_ = true;
  area_->monitoring = false;
  global(*tree()).receive_gold(gold, false);
  queue_free();
}

}  // namespace game
