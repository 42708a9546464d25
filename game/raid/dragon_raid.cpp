/*
 * Builds the raid's field and runs it from the first creep to the reward window. The constructor
 * makes the nodes and wires the signals; ready() resets the raid's share of Global, adds the
 * dragon's tower and starts the spawning. Creeps then enter the hit zone, where on_hit_zone() adds
 * their damage to the score in Global, and physics_process() reads that score back for the level,
 * the labels and the high score. The raid timer only sets timer_end; the reward opens in the first
 * physics step after that which finds no creeps left.
 */
#include "game/raid/dragon_raid.h"

#include <memory>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/area2d.h"
#include "engine/scene/animation_player.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/particles2d.h"
#include "engine/2d/path2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/battle/battle_animations.h"
#include "game/battle/collision_layers.h"
#include "game/battle/critical_hit.h"
#include "game/battle/creep_at.h"
#include "game/battle/map_layout.h"
#include "game/battle/spawn.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/data/rune_effects.h"
#include "game/raid/dragon_reward.h"
#include "game/raid/raid_layout.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

const engine::Color kGround = engine::Color::rgb8(74, 52, 44);
const engine::Color kRoad = engine::Color::rgb8(150, 118, 82);
constexpr double kRoadWidth = 44;

// The road under the path, one strip per straight piece.
void draw_road(engine::Node& parent) {
  // Each strip is the bounding box of two neighbouring points, widened by half the road on every
  // side so that the strips overlap at the corners. The piece (288, 69) to (288, 150) becomes a
  // box from (266, 47) to (310, 172). This suits level and upright pieces only: a slanted one
  // would fill its whole rectangle.
  for (std::size_t i = 1; i < raid::kPath.size(); ++i) {
    const engine::Vector2 a = raid::kPath[i - 1], b = raid::kPath[i];
    const engine::Vector2 low{std::min(a.x, b.x) - kRoadWidth / 2, std::min(a.y, b.y) - kRoadWidth / 2};
    const engine::Vector2 high{std::max(a.x, b.x) + kRoadWidth / 2, std::max(a.y, b.y) + kRoadWidth / 2};
    auto* strip = parent.add_child_new<engine::ColorRect>("Road", kRoad);
    ui_build::place(*strip, {low.x, low.y, high.x - low.x, high.y - low.y});
  }
}

}  // namespace

// Only nodes and signal connections are made here. Whatever reads Global needs the scene tree and
// so waits for ready().
DragonRaid::DragonRaid() : engine::Control("DragonRaid") {
  add_to_group("dragon_raid");
  auto* ground = add_child_new<engine::ColorRect>("Ground", kGround);
  ui_build::place(*ground, {kPlayArea.position.x, kPlayArea.position.y, kPlayArea.size.x, kPlayArea.size.y});
  draw_road(*this);
  add_child_new<engine::Node2D>("DeadBodiesNode")->add_to_group("dead_bodies_node");
  path_ = add_child_new<engine::Path2D>("Path", std::vector<engine::Vector2>(raid::kPath.begin(), raid::kPath.end()));
  slot_1_ = add_child_new<engine::Node2D>("slot_1");
  slot_1_->position = raid::kSlot1;

  hit_zone_ = add_child_new<engine::Area2D>("HitZone");
  // The zone looks for bodies but sits on no layer itself, so other areas don't detect it.
  hit_zone_->collision_layer = collision::kNone;
  hit_zone_->collision_mask = collision::kBody;
  // The layout gives the top-left corner, while the node stands at the middle: (233, 530) with
  // size (110, 40) gives (288, 550). The road ends at (288, 560), inside the zone, so a creep
  // meets it before its path runs out.
  hit_zone_->position = raid::kHitZone.position + raid::kHitZone.size / 2;
  hit_zone_->add_child(engine::CollisionShape2D::rectangle(raid::kHitZone.size));
  hit_zone_->area_entered.connect(this, [this](engine::Area2D* area) { on_hit_zone(area); });

  // physics_process() looks these two up by name, so the names must stay the same in both places.
  for (const char* name : {"Red", "Yellow"}) add_child_new<engine::Particles2D>(name)->position = raid::kSlot1;

  timer_label_ = ui_build::add_label(*this, "Timer", {20, 72, 120, 36}, "0");
  level_label_ = ui_build::add_label(*this, "Level", {220, 72, 136, 36}, "1");
  score_label_ = ui_build::add_label(*this, "Score", {400, 72, 156, 36}, "0");
  for (engine::Label* label : {timer_label_, level_label_, score_label_}) label->font_size = 26;

  intro_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  intro_->add_animation("Start", raid::kIntroSeconds, false);
  // The dragon flies over the field twice before it settles at the road's end.
  flying_ = add_child_new<engine::AnimatedSprite2D>("FlyingDragon", tower_frames());
  flying_->position = raid::kFlyFrom;
  flying_->play(Constants::DRAGON);
  fly_player_ = flying_->add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation pass;
  pass.length = raid::kFlySeconds;
  // The position follows the elapsed time in a straight line: at 0.8 s of 1.6 s the dragon is
  // halfway, at (288, 280).
  pass.on_update = [this](double at) {
    flying_->position = raid::kFlyFrom + (raid::kFlyTo - raid::kFlyFrom) * (at / raid::kFlySeconds);
  };
  fly_player_->add_animation("fly", std::move(pass));
  fly_player_->animation_finished.connect(this, [this](const std::string&) { fly_finished(); });

  raid_timer_ = add_child_new<engine::Timer>("RaidTimer", raid::kRaidSeconds, true, true);
  spawn_timer_ = add_child_new<engine::Timer>("SpawnTimer", raid::kSpawnSeconds, false);
  spawn_timer_->timeout.connect(this, [this] { spawn(); });
  // Running out of time does not end the raid. Creeps already on the road may still score, and
  // physics_process() waits for the last of them.
  raid_timer_->timeout.connect(this, [this] {
    timer_end = true;
    spawn_timer_->stop();
  });
}

// `fly` counts finished passes: the first end makes it 1 and replays the pass, the second makes it
// 2 and swaps the flying sprite for the tower. fly_player_ is a child of flying_ and goes with it,
// so neither pointer may be used afterwards.
void DragonRaid::fly_finished() {
  fly += 1;
  if (fly < 2) {
    fly_player_->play("fly");
    return;
  }
  flying_->queue_free();
  if (Tower* landed = dragon()) landed->show();
}

// Takes the first tower of the tree, so the raid counts on its own being the first in the group.
// Null before the raid joins a tree or while there is no tower; callers check for it.
Tower* DragonRaid::dragon() const { return tree() ? tree()->first_in_group<Tower>("towers") : nullptr; }

// The score and level in Global are reset before the first creep is sent, because they outlive
// this screen and would otherwise carry over from the previous raid.
void DragonRaid::ready() {
  Global& g = global(*tree());
  g.last_screen = "DRAGON_BUTTON";
  g.dragon_raid.dragon_score = 0;
  g.dragon_raid.dragon_level = 1;
  g.dragon_raid.times_played += 1;
  g.dragon_raid_end = false;
  intro_->play("Start");
  fly_player_->play("fly");
  g.game_state = std::string(Constants::DRAGON_RAID);

  // The tower gets its mode, type and slot before add_child(), so it has them when it enters the
  // tree. From then on the raid owns it as a child and `added` is a plain pointer.
  auto dragon = std::make_unique<Tower>();
  dragon->boss_sprite = std::string(Constants::DRAGON);
  dragon->game_mode = std::string(Constants::DRAGON_RAID);
  dragon->type = std::string(Constants::BOSS);
  dragon->tower_position = slot_1_->position;
  Tower* added = add_child(std::move(dragon));
  added->sprite()->scale = raid::kDragonScale;
  added->hide();  // until the flying dragon has landed

  // The first creep goes out at once; the timer brings the next one 0.4 s later.
  spawn();
  spawn_timer_->start();
}

// The choices are worked out anew for every creep. When get_random() gives no id, this turn sends
// nothing and the timer simply tries again.
void DragonRaid::spawn() {
  if (timer_end) return;
  Global& g = global(*tree());
  const std::vector<std::int64_t> choices = raid::spawn_choices(g);
  if (const std::int64_t* id = g.get_random(choices)) send_new_unit(*path_, g, *id);
}

void DragonRaid::add_new_unit(const CreepRecord& record, Unit* necro) {
  // Once the score has been paid, a body raised late must not walk the road any more, so it is
  // dropped.
  if (proccessed_reward) return;
  path_->add_child(raised_body(record, necro));
}

int DragonRaid::critical_damage_rune() const { return draw_critical_hit(global(*tree())); }

// Turns a creep's arrival into damage and score. Areas that are no creep, a missing dragon and a
// raid already paid out are ignored. leave_stage() stands last in the test, so it is called only
// when the hit could otherwise count.
void DragonRaid::on_hit_zone(engine::Area2D* area) {
  Unit* creep = creep_at(area);
  Tower* target = dragon();
  if (!creep || !target || proccessed_reward || !creep->leave_stage()) return;
  const raid::Hit hit = raid::creep_hit(creep->attack, critical_damage_rune() == 1, creep->poison_attack);
  // Read from the damage, not from the draw: a creep with attack 0 doubles to 0 and is not marked
  // as critical.
  const bool critical = hit.damage > creep->attack;
  target->take_damage(hit.damage, critical, creep->poison_attack, false, creep->tick_timeout);
  target->update_health(hit.damage);
  creep->queue_free();
  // The full damage counts here, without the halving for poison: an attack of 50 that is critical
  // and poisonous adds 100.
  global(*tree()).dragon_raid.dragon_score += hit.damage;
}

void DragonRaid::physics_process(double) {
  Global& g = global(*tree());
  timer_label_->text = std::to_string(static_cast<std::int64_t>(raid_timer_->time_left()));
  // Taken before the level can rise. The level label therefore shows a rise one step later, and
  // the particles follow the old level: going from 5 to 6 sets 1, going from 4 to 5 changes
  // nothing.
  const std::int64_t level_before = g.dragon_raid.dragon_level.whole();
  dragon_score = g.dragon_raid.dragon_score;
  // One rise per step at most, so a big jump in score is caught up over several steps.
  if (level_.step(dragon_score)) {
    g.dragon_raid.dragon_level = level_.level;
    if (const auto amount = raid::particle_amount(level_before)) {
      get_node<engine::Particles2D>("Red")->amount = static_cast<int>(*amount);
      get_node<engine::Particles2D>("Yellow")->amount = static_cast<int>(*amount);
    }
  }
  if (dragon_score.whole() > g.dragon_raid.high_score.whole()) g.dragon_raid.high_score = dragon_score.whole();
  level_label_->text = std::to_string(level_before);
  score_label_->text = Utils::format_number(dragon_score.truncated());
  // All three conditions are needed: the flag makes the payout happen once, timer_end keeps a
  // briefly empty road from ending the raid early, and the empty group lets the last creeps score.
  if (!proccessed_reward && timer_end && tree()->nodes_in_group("Creeps").empty()) {
    process_end_dragon();
    proccessed_reward = true;
  }
}

void DragonRaid::process_end_dragon() {
  Global& g = global(*tree());
  g.clear_bullets();
  const raid::Reward reward = raid::raid_reward(g.dragon_raid.dragon_score, g.dragon_reward_table);
  g.dragon_raid_end = true;
  auto window = std::make_unique<DragonReward>();
  // The amounts must be in the window before add_child(), because its ready() shows and pays them.
  window->set_values(reward.soul, reward.gold, reward.dragon_stone, reward.gem);
  add_child(std::move(window));
}

}  // namespace game
