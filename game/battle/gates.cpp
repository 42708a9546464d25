/*
 * Swallows creeps one at a time until its health runs out. A creep entering the hit area goes
 * through `on_area_entered`, which lowers the health, refreshes the label and bar, and plays the
 * clips. Breaking takes two stages: the hit area goes at once, while the node stays until the
 * gate's animation has ended.
 */
#include "game/battle/gates.h"

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/battle/battle_animations.h"
#include "game/creeps/creep_frames.h"
#include "game/battle/collision_layers.h"
#include "game/battle/creep_at.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace game {
namespace {

constexpr engine::Vector2 kHitSize{90, 90};

}  // namespace

Gates::Gates() : engine::Node2D("Gates") {
  gate_ = add_child_new<engine::AnimatedSprite2D>("Gate", gate_frames());
  unit_ = add_child_new<engine::AnimatedSprite2D>("Unit", creep_sprite_frames());
  unit_->hide();
  gate_unit_ = add_child(battle_player("GateUnit", BattlePlayer::GateUnit));
  player_ = add_child(battle_player("AnimationPlayer", BattlePlayer::Gate));
  health_label_ = add_child_new<engine::Label>("Health");
  health_label_->set_rect({{-20, -70}, {40, 18}});
  health_label_->horizontal_alignment = engine::HAlign::Center;
  health_bar_ = add_child_new<engine::ProgressBar>("HealthBar");
  health_bar_->set_rect({{-30, -48}, {60, 6}});
  hit_area_ = add_child_new<engine::Area2D>("Area2D");
  hit_area_->collision_layer = collision::kNone;
  hit_area_->collision_mask = collision::kBody;
  hit_area_->add_child(engine::CollisionShape2D::rectangle(kHitSize));
  hit_area_->area_entered.connect(this, [this](engine::Area2D* area) { on_area_entered(area); });
  // The health test keeps the end of any animation played before the break from freeing the gate.
  gate_->animation_finished.connect(this, [this] {
    if (health <= 0) queue_free();
  });
  gate_unit_->animation_finished.connect(this, [this](const std::string&) { unit_->hide(); });
}

void Gates::ready() {
  gate_->flip_h = flip_h;
  gate_->play("default");
  // The starting health becomes the bar's maximum, so `health` has to be set before the gate
  // enters the tree.
  full_health_ = health;
  show_health();
  // A gate of level 3000 is removed at dungeon level 2999 and stays from 3000 on.
  if (level > global(*tree()).currentLevel) queue_free();
}

void Gates::show_health() {
  health_label_->text = std::to_string(health);
  health_bar_->max = double(full_health_);
  health_bar_->value = double(health);
}

void Gates::on_area_entered(engine::Area2D* area) {
  Unit* creep = creep_at(area);
  if (!creep || health <= 0 || !hit_area_) return;
  if (creep->get_warlock()) return;
  health -= 1;
  show_health();
  player_->play("hit");
  if (health <= 0) {
    gate_->play("destroy");
    // Gone at once: a creep entering later in this same step walks through.
    hit_area_->monitoring = false;
    hit_area_->queue_free();
    hit_area_ = nullptr;
  }
  unit_->show();
  unit_->play(creep->key());
  // Stopping first makes the clip start over when a second creep is taken while the first is still
  // shown.
  gate_unit_->stop();
  gate_unit_->play("default");
  // The creep is only freed later, so it is marked as gone now; `creep_at` then hides it from the
  // other watchers for the rest of the step.
  creep->leave_stage();
  creep->queue_free();
}

}  // namespace game
