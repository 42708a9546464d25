/*
 * Builds the boss's nodes in the constructor, then turns its level and the run's power-ups into
 * health, damage and cast time when it joins the tree. After that two areas drive it: the wide one
 * sets `attack`, which lets the cast timer lay damage circles, and the narrow one uses up creeps
 * and takes their attack off the health. Once the health is gone the death timer runs, and its
 * timeout opens the run's power-up choice, frees the boss and pauses the tree. The level has to be
 * set before joining, since it is read once there.
 */
#include "game/mystic/mystic_boss.h"

#include <memory>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/collision_layers.h"
#include "game/battle/creep_at.h"
#include "game/battle/health_ratio.h"
#include "game/mystic/boss_damage_mystic.h"
#include "game/mystic/mystic.h"
#include "game/mystic/mystic_layout.h"
#include "game/mystic/mystic_rules.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"

namespace game {
namespace {

namespace layout = mystic_layout;

constexpr std::array<std::string_view, 4> kElements = {"fire", "water", "light", "dark"};
// The arriving boss's first circle: it wipes every creep but those of fire off the field.
constexpr double kOpeningWipeSeconds = 2;
constexpr Number kOpeningWipeDamage = 99999999;
// How long the back bar takes to follow the health bar down after a hit.
constexpr double kTrailingSeconds = 1;

// The animation player's clips: (name, length, loop).
struct Clip {
  std::string_view name;
  double length;
  bool loop;
};
// The fall takes its length from the same constant as the death timer, so the clip and the wait
// before the choice stay in step.
constexpr Clip kClips[] = {{"spawn", 0.6, false}, {"idle", 1.0, true},       {"attack", 0.5, false},
                           {"TakeDamage", 0.25, false}, {"die", layout::kBossDeath, false}};

void place(engine::Control& control, const ui::Box& box) {
  control.set_rect({{box.x, box.y}, {box.width, box.height}});
}

}  // namespace

MysticBoss::MysticBoss() : engine::Node2D("MysticBoss") {
  add_to_group("mystic_boss");
  auto* shadow = add_child_new<engine::Node2D>("Shadow");
  shadow->add_child_new<engine::AnimationPlayer>("AnimationPlayer")->add_animation("shadow", 1.0, true);
  add_child_new<engine::AnimatedSprite2D>("Sprite")->scale = {1.6, 1.6};
  player_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  for (const Clip& clip : kClips) player_->add_animation(std::string(clip.name), clip.length, clip.loop);
  // The short clips fall back to idle when they end. "die" is left out on purpose of this list, so
  // a fallen boss does not stand up again.
  player_->animation_finished.connect(this, [this](const std::string& clip) {
    if (clip == "attack" || clip == "spawn" || clip == "TakeDamage") player_->play("idle");
  });

  sight_ = add_child_new<engine::Area2D>("Detection");
  reach_ = add_child_new<engine::Area2D>("HitArea");
  // Both areas look for bodies but sit on no layer themselves, so they detect creeps without being
  // detected. Sight reaches 240 and reach only 56, so an approaching creep is normally seen before
  // it arrives.
  for (auto [area, radius] : {std::pair{sight_, layout::kBossSight}, std::pair{reach_, layout::kBossReach}}) {
    area->collision_layer = collision::kNone;
    area->collision_mask = collision::kBody;
    area->add_child(engine::CollisionShape2D::circle(radius));
  }
  // The flag is set by the first creep seen and is not cleared here when that creep leaves or
  // dies, so the boss goes on casting from then on.
  sight_->area_entered.connect(this, [this](engine::Area2D* area) {
    if (creep_at(area)) attack = true;
  });
  reach_->area_entered.connect(this, [this](engine::Area2D* area) { on_reach(area); });

  bar_ = add_child_new<engine::Node2D>("HealthBar");
  trailing_bar_ = bar_->add_child_new<engine::ProgressBar>("TextureBack");
  health_bar_ = bar_->add_child_new<engine::ProgressBar>("Bar");
  // The trailing bar is the first child and so lies behind; the health bar's background is
  // transparent to let the trailing part show through.
  for (engine::ProgressBar* bar : {trailing_bar_, health_bar_}) {
    place(*bar, layout::kBossBar);
    bar->value = 100;
  }
  trailing_bar_->fill_color = engine::Color::rgb8(230, 200, 60);
  health_bar_->fill_color = engine::Color::rgb8(200, 40, 40);
  health_bar_->background_color = {0, 0, 0, 0};
  health_text_ = bar_->add_child_new<engine::Label>("Health");
  place(*health_text_, layout::kBossHealthText);
  health_text_->horizontal_alignment = engine::HAlign::Center;
  tag_ = add_child_new<engine::TextureRect>("ElementTag");
  place(*tag_, layout::kBossTag);
  stats_ = add_child_new<engine::Label>("Stats");
  place(*stats_, layout::kBossStats);
  stats_->horizontal_alignment = engine::HAlign::Center;
  stats_->font_size = 18;

  // The wait given here is the member's default of 1.5 seconds; ready() replaces it with the
  // level's own before starting the timer.
  cast_timer_ = add_child_new<engine::Timer>("CastTimer", cast_time);
  cast_timer_->timeout.connect(this, [this] { on_cast(); });
  death_timer_ = add_child_new<engine::Timer>("DeathTimer", layout::kBossDeath, true);
  death_timer_->timeout.connect(this, [this] { on_death(); });
  trailing_ = add_child_new<engine::Tween>("Trailing");
}

// The opening circle has fixed figures and its own element, so it can be laid before the boss's
// figures are known. Without a run in the tree the boss falls back to power-ups at level 0.
void MysticBoss::ready() {
  player_->play("spawn");
  add_area_attack(kOpeningWipeSeconds, kOpeningWipeDamage, "fire", true);
  Global& g = global(*tree());
  if (const Mystic* mode = tree()->first_in_group<Mystic>("Mystic")) mystic_powerup = mode->get_power_ups();
  else mystic_powerup = mystic::start_power_ups();
  const std::vector<std::string_view> elements(kElements.begin(), kElements.end());
  element = std::string(*g.get_random(elements));
  // An element without an entry in the table leaves the tag without a picture.
  if (const std::string_view* picture = Utils::elements.find(element)) tag_->texture = std::string(*picture);
  get_node<engine::AnimationPlayer>("Shadow/AnimationPlayer")->play("shadow");

  // The figures, with the cast time's floor and health and damage kept from going below what a
  // fight can be won against.
  const mystic::BossFigures figures = mystic::boss_figures(level, mystic_powerup);
  cast_time = figures.cast_time;
  // Health and its maximum start equal, which matches the 100 per cent both bars were given in the
  // constructor.
  health = max_health = figures.health;
  damage = figures.damage;

  health_text_->text = Utils::format_number(health);
  player_->play("idle");
  const ScreenText text(tree());
  stats_->text = text.tr_format("MYSTIC_BOSS_STATS", {std::to_string(level), Utils::format_number(damage),
                                                      Utils::format_number(health), mystic::two_decimals(cast_time)});
  cast_timer_->set_wait_time(cast_time);
  cast_timer_->start();
}

void MysticBoss::process(double) {
  if (health <= 0) bar_->visible = false;
}

// The circle is filled in before it is added, so its values are set by the time it enters the
// tree. It becomes a child of the boss and goes when the boss is freed.
void MysticBoss::add_area_attack(double seconds, Number amount, std::string_view attack_element, bool first) {
  auto circle = std::make_unique<BossDamageMystic>();
  circle->cast_time = seconds;
  circle->damage = amount;
  circle->element = std::string(attack_element);
  circle->first_attack = first;
  add_child(std::move(circle));
}

void MysticBoss::on_cast() {
  // The timer is not stopped on a fall, so the health test keeps a dying boss from casting.
  if (!(health > 0) || !attack) return;
  player_->play("attack");
  // The circle gets the same cast time that the timer waits between casts.
  add_area_attack(cast_time, damage, element, false);
}

// A creep that leave_stage() turns down is ignored, which keeps one creep from striking twice. One
// arriving after the fall is still used up but does no damage, so the death timer is not started
// again. The attack is read after queue_free(), which relies on the deletion being deferred.
void MysticBoss::on_reach(engine::Area2D* area) {
  Unit* creep = creep_at(area);
  if (!creep || !creep->leave_stage()) return;
  creep->queue_free();
  if (health > 0) take_damage(creep->attack);
}

// The front bar jumps to the new share at once while the back bar glides there from the share
// before the hit. With 1500 health a hit of 375 sets the front to 75 and runs the back from 100 to
// 75. A new hit stops the running glide first, so two do not move the same bar.
void MysticBoss::take_damage(Number amount) {
  player_->play("TakeDamage");
  const double before = health_percent(health, max_health);
  health -= amount;
  const double after = std::max(health_percent(health, max_health), 0.0);
  trailing_->stop();
  trailing_->tween_property(trailing_bar_, [bar = trailing_bar_](double v) { bar->value = v; }, before, after,
                            kTrailingSeconds, engine::Ease::Out, engine::Trans::Back);
  update_boss_health(after);
  if (health <= 0) {
    health = 0;
    player_->play("die");
    death_timer_->start();
  }
}

void MysticBoss::update_boss_health(double value) {
  health_bar_->value = value;
  // The health can be below zero at this point, as take_damage() sets it to 0 only afterwards, so
  // the text is held at 0 here.
  health_text_->text = Utils::format_number(health > 0 ? health : Number(0));
}

// The pause set last holds until a power-up button is pressed and accepted by the run.
void MysticBoss::on_death() {
  engine::SceneTree* scene_tree = tree();
  if (Mystic* mode = scene_tree->first_in_group<Mystic>("Mystic")) {
    mode->show_power_up();
    mode->update_rarity_coins();
  }
  queue_free();
  scene_tree->set_paused(true);
}

}  // namespace game
