/*
 * Runs one growing ring attack from its creation to its own removal. The constructor builds the
 * hit area, two pictures, a timer and a tween; `ready` reads the public fields, starts the timer
 * and launches the growth and the fade side by side. Damage comes from the hit area's enter signal
 * as the growing circle reaches creeps, and the timer ends the attack.
 */
#include "game/mystic/boss_damage_mystic.h"

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"
#include "game/battle/collision_layers.h"
#include "game/battle/creep_at.h"
#include "game/mystic/mystic_layout.h"

namespace game {
namespace {

namespace layout = mystic_layout;

// The circle picture at scale 1 is 22 times the hit area's starting width, so grown to size / 22
// it covers the hit area grown to `size`.
constexpr double kPictureGrowth = 22;
constexpr double kPictureSize = kPictureGrowth * 2 * layout::kAttackRadius;
const engine::Color kOverBrightRed{100, 0, 5, 1};

}  // namespace

BossDamageMystic::BossDamageMystic() : engine::Node2D("BossDamageMystic") {
  hit_area_ = add_child_new<engine::Area2D>("HitArea");
  hit_area_->collision_layer = collision::kNone;
  // The area sits on no layer itself and looks for bodies, so it detects others without being
  // detected.
  hit_area_->collision_mask = collision::kBody;
  hit_area_->add_child(engine::CollisionShape2D::circle(layout::kAttackRadius));
  const double start = 1 / kPictureGrowth;
  circle_ = add_child_new<engine::Sprite2D>("Circle", "Sprites/Mystic/AttackRing.png");
  red_ = add_child_new<engine::Sprite2D>("Red", "Sprites/Mystic/AttackRingRed.png");
  for (engine::Sprite2D* picture : {circle_, red_}) {
    picture->size = {kPictureSize, kPictureSize};
    picture->scale = {start, start};
  }
  red_->visible = false;
  free_timer_ = add_child_new<engine::Timer>("FreeTimer", cast_time, true);
  free_timer_->timeout.connect(this, [this] { queue_free(); });
  growth_ = add_child_new<engine::Tween>("Growth");
  // The signal comes on entry, so a creep that stays inside is not hit again each frame. Areas for
  // which `creep_at` gives null are ignored.
  hit_area_->area_entered.connect(this, [this](engine::Area2D* area) {
    if (Unit* creep = creep_at(area)) creep->take_damage(damage, element, std::nullopt);
  });
}

void BossDamageMystic::ready() {
  // The constructor's timer got the default cast time; this start passes the value set since then.
  free_timer_->start(cast_time);
  red_->visible = first_attack;
  // The growth runs in physics steps: which creeps a circle reaches is the same at every time scale.
  growth_->set_physics_steps(true).set_parallel(true);
  const auto grow = [&](engine::Node2D* node, engine::Vector2 to, double duration) {
    growth_->tween_property(node, [node](engine::Vector2 v) { node->scale = v; }, node->scale, to, duration,
                            engine::Ease::Out, engine::Trans::Back);
  };
  // With size 25 the picture scale ends at 25 / 22, about 1.14; times the base width of 44 radii
  // that is 50 radii, the width of the hit circle at scale 25.
  const double picture_end = size / kPictureGrowth;
  grow(hit_area_, {size, size}, cast_time);
  grow(circle_, {picture_end, picture_end}, cast_time);
  grow(red_, {picture_end, picture_end}, cast_time);
  // The fade lasts 1.1 cast times, longer than the node lives: for a cast of 1.5 s it would take
  // 1.65 s, but the timer frees the attack at 1.5 s.
  const auto fade = [&](engine::Sprite2D* picture, engine::Color from) {
    growth_->tween_property(picture, [picture](engine::Color c) { picture->modulate = c; }, from,
                            engine::Color{1, 1, 1, 0}, cast_time * 1.1, engine::Ease::Out, engine::Trans::Back);
  };
  fade(circle_, {1, 1, 1, 1});
  fade(red_, kOverBrightRed);
}

}  // namespace game
