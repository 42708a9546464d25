/*
 * Moves a tower's shot across the screen and delivers its hit once. `launch` fills in the shot's
 * values and `ready` picks the picture from them and the game state, so `launch` has to run before
 * the bullet joins the tree. From then on `physics_process` carries it along until it leaves the
 * view or `on_area_entered` finds a living creep; either one queues it to be freed.
 */
#include "game/battle/bullet.h"

#include "engine/2d/collision_shape2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/collision_layers.h"
#include "game/battle/unit.h"
#include "game/data/rune_effects.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace game {
namespace {

constexpr double kHitRadius = 6;
constexpr double kRaidHitScale = 7;
constexpr engine::Vector2 kPictureSize{16, 16};
constexpr double kScreenMargin = 64;  // off by this much, the bullet is gone
constexpr std::string_view kPlainPicture = "Sprites/Towers/bullet.png";

std::string_view picture_of(std::string_view tower_type) {
  if (tower_type == Constants::FIRE) return "Sprites/Boss/ifrit/attackt.png";
  if (tower_type == Constants::WATER) return "Sprites/Boss/wizard/attack.png";
  if (tower_type == Constants::LIGHT) return "Sprites/Boss/sacer/attack.png";
  if (tower_type == Constants::DARK) return "Sprites/Boss/darkwizard/attack.png";
  return kPlainPicture;
}

}  // namespace

Bullet::Bullet() : engine::Area2D("Bullet") {
  add_to_group("bullets");
  collision_layer = collision::kNone;
  collision_mask = collision::kBody;
  picture_ = add_child_new<engine::Sprite2D>("Sprite", std::string(kPlainPicture));
  picture_->size = kPictureSize;
  add_child(engine::CollisionShape2D::circle(kHitRadius));
  area_entered.connect(this, [this](engine::Area2D* area) { on_area_entered(area); });
}

void Bullet::launch(const BulletLaunch& values) {
  damage = values.damage;
  target = values.target;
  // Remembered apart from `target`, whose reference may be empty by the time the shot lands.
  aimed_ = values.target.get() != nullptr;
  speed = values.speed;
  effects = values.effects;
  attack = values.attack;
  position = values.global_position;
  velocity = values.velocity;
  rotation = values.rotation;
  tower_type = values.tower_type;
}

void Bullet::ready() { choose_picture(); }

void Bullet::choose_picture() {
  Global& g = global(*tree());
  const std::string& mode = g.game_state;
  if (mode == Constants::IDLE || mode == Constants::PLAYER_DUNGEON) picture_->texture = std::string(picture_of(tower_type));
  if (mode == Constants::DRAGON_RAID) {
    // Width and height are drawn separately, so the picture may be stretched. The scale touches
    // only the picture; the hit circle is enlarged on its own below, from 6 to 42.
    static const std::vector<double> kScales = {0.5, 0.75, 1, 1.25, 1.5, 1.75, 2};
    picture_->texture = attack;
    picture_->scale = {*g.get_random(kScales), *g.get_random(kScales)};
    for (engine::Node* child : children())
      if (auto* shape = dynamic_cast<engine::CollisionShape2D*>(child)) shape->radius *= kRaidHitScale;
  }
  // Checked last, so a boss's picture replaces the one set by element above. An `attack` that
  // `boss_fire` does not hold leaves the picture as it is.
  const bool boss_shot = (!attack.empty() && (mode == Constants::IDLE || mode == Constants::PLAYER_DUNGEON)) ||
                         mode == Constants::BOSS_CHALLANGE;
  if (boss_shot)
    if (const std::string_view* fire = g.boss_fire.find(attack)) picture_->texture = std::string(*fire);
}

void Bullet::physics_process(double delta) {
  position += velocity * delta;
  const engine::Vector2 view = tree()->viewport_size();
  // In a view 576 wide, the bullet goes once x passes 640 or drops below -64.
  if (position.x < -kScreenMargin || position.y < -kScreenMargin || position.x > view.x + kScreenMargin ||
      position.y > view.y + kScreenMargin)
    queue_free();
}

void Bullet::tower_damage_rune() {
  // Lowers `damage` in place, so a second call would lower it again; `on_area_entered` calls it
  // once, behind `spent_`.
  if (auto v = forged_rune_value(global(*tree()).runes, RuneId::TOWER_SHOT)) damage = lowered_by_percent(damage, *v);
}

void Bullet::on_area_entered(engine::Area2D* area) {
  auto* creep = dynamic_cast<Unit*>(area->parent());
  if (spent_ || !creep || creep->get_health() <= 0) return;
  // Freeing is deferred, so another overlap may still be reported after this one; the flag keeps
  // the bullet to a single hit.
  spent_ = true;
  monitoring = false;
  creep->set_freeze(effects.freeze);
  tower_damage_rune();
  // Three cases reach `take_damage`: no value for an unaimed shot, a creep for an aimed one, and a
  // null pointer when the aimed creep is gone. The bullet is spent and the freeze applied
  // whichever creep it met.
  std::optional<const Unit*> aimed_at;
  if (aimed_) aimed_at = dynamic_cast<const Unit*>(target.get());
  creep->take_damage(damage, tower_type, aimed_at);
  queue_free();
}

}  // namespace game
