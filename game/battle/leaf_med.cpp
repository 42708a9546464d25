/*
 * Waits on the path until one creep takes it, then heals that creep, asks it to transform and
 * frees itself. Its area watches creep bodies but sits on no layer, so other areas do not see it.
 */
#include "game/battle/leaf_med.h"

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/sprite2d.h"
#include "game/battle/collision_layers.h"
#include "game/battle/creep_at.h"
#include "game/battle/unit.h"

namespace game {
namespace {

constexpr double kLeafRadius = 18;
constexpr std::int64_t kLeafKind = 16;

}  // namespace

LeafMed::LeafMed() : engine::Node2D("LeafMed") {
  auto* picture = add_child_new<engine::Sprite2D>("Sprite", "Sprites/Items/leaf.png");
  picture->size = {24, 24};
  area_ = add_child_new<engine::Area2D>("Area2D");
  area_->collision_layer = collision::kNone;
  area_->collision_mask = collision::kBody;
  area_->add_child(engine::CollisionShape2D::circle(kLeafRadius));
  area_->area_entered.connect(this, [this](engine::Area2D* area) { on_area_entered(area); });
}

void LeafMed::ready() {
  // Without a `leaf_pos` the leaf stays where its own position puts it.
  if (leaf_pos) set_global_position(*leaf_pos);
}

void LeafMed::on_area_entered(engine::Area2D* area) {
  Unit* creep = creep_at(area);
  // Tested before `taken_` is set, so a creep of kind 16 walks over the leaf without using it up.
  if (taken_ || !creep || creep->get_params().id == kLeafKind) return;
  // Taken by the first creep only, also when two walk in during the same step.
  taken_ = true;
  area_->monitoring = false;
  creep->heal_leaf_med();
  creep->tranform_into_minotaur();
  queue_free();
}

}  // namespace game
