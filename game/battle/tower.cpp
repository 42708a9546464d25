// The tower's scene, its start-up by mode, its targeting and firing, and the hits it takes.

#include "game/battle/tower.h"

#include <cmath>
#include <numbers>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/services/audio_stream_player.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/battle/battle_animations.h"
#include "game/battle/battle_hosts.h"
#include "game/battle/battle_timings.h"
#include "game/battle/bosses_berserker_form.h"
#include "game/battle/collision_layers.h"
#include "game/battle/damage_display.h"
#include "game/battle/health_ratio.h"
#include "game/battle/poision.h"
#include "game/battle/tower_looks.h"
#include "game/battle/unit.h"
#include "game/data/rune_effects.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {
namespace {

// These names are node names, the strings cast_skill() compares and the values a boss's stats must
// use. A skill spelled differently in one place matches no node, and the boss then casts nothing.
constexpr std::string_view kSkillNames[] = {"SKILL_HEAL",         "SKILL_HASTE", "SKILL_REDUCE_DEFENSE",
                                            "SKILL_REDUCE_ATTACK", "SKILL_REDUCE_SPEED", "SKILL_STUN",
                                            "SKILL_THUNDER",      "SKILL_FLAME", "SKILL_DEATH", "SKILL_LIGHT"};
// The raid dragon starts with 5 billion health. When update_health() sees it fall, it returns with
// 5 quadrillion and a base damage of 350000, which physics_process() multiplies by the square of
// the dragon level: 35,000,000 at level 10.
constexpr Number kDragonHealth = 5000000000LL;
constexpr Number kRefilledDragonHealth = 5000000000000000LL;
constexpr Number kRefilledDragonDamage = 350000;

// Left squared because it only serves to compare distances, and the order is the same without the
// root: an offset of 3, 4 gives 25.
double squared_distance(engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

std::int64_t first_digit(std::int64_t level) { return std::to_string(level < 0 ? -level : level).front() - '0'; }

// The campaign boss's look: the first of the list below level 10, else by the level's first digit.
std::string campaign_boss_look(const Global& g, std::int64_t level) {
  // Levels 10 and up have a first digit of 1 to 9, so boss_list needs ten entries: level 9 takes
  // entry 0, level 25 entry 2 and level 130 entry 1.
  return std::string(level < 10 ? g.boss_list[0] : g.boss_list[std::size_t(first_digit(level))]);
}

engine::ProgressBar* add_bar(engine::Node& parent, std::string name, engine::Color fill, double y) {
  auto* bar = parent.add_child_new<engine::ProgressBar>(std::move(name));
  bar->set_rect({{-60, y}, {120, 10}});
  bar->fill_color = fill;
  bar->value = 100;
  return bar;
}

}  // namespace

Tower::Tower() : engine::Area2D("Tower") {
  // PotionBar reaches the towers through this group to stop and restart them.
  add_to_group("towers");
  collision_layer = collision::kNone;
  // The whole scene is built here, before ready(), which then removes the parts that the mode and
  // tower type do not need.
  build_scene();
}

void Tower::build_scene() {
  sprite_ = add_child_new<engine::AnimatedSprite2D>("AnimatedSprite", tower_frames());
  player_ = add_child(battle_player("AnimationPlayer", BattlePlayer::Tower));
  gun_ = add_child_new<engine::Node2D>("Gun");
  muzzle_ = gun_->add_child_new<engine::Node2D>("Muzzle");
  muzzle_->position = tower_look::kMuzzle;
  // All range shapes are created first; keep_range_shapes() later drops those that do not fit,
  // once the mode is known.
  for (const RangeShapeRow& row : tower_look::kRangeShapes) {
    std::unique_ptr<engine::CollisionShape2D> shape =
        row.circle ? engine::CollisionShape2D::circle(row.size.x) : engine::CollisionShape2D::rectangle(row.size);
    shape->set_name(std::string(row.name));
    add_child(std::move(shape));
  }
  boss_bar_ = add_child_new<engine::Node2D>("boss_bar");
  boss_bar_->position = tower_look::kBossBar;
  trailing_bar_ = add_bar(*boss_bar_, "TextureBack", engine::Color::rgb8(230, 200, 60), 0);
  health_bar_ = add_bar(*boss_bar_, "HealthBar", engine::Color::rgb8(200, 40, 40), 0);
  // The two bars overlap, with the health bar added second. The trailing bar takes over the
  // background and the health bar's own becomes transparent, so the yellow remainder shows beside
  // the red. The copy has to come before the clearing.
  trailing_bar_->background_color = health_bar_->background_color;
  health_bar_->background_color = {0, 0, 0, 0};
  health_label_ = boss_bar_->add_child_new<engine::Label>("HealthLabel");
  health_label_->set_rect({{-60, 12}, {120, 18}});
  health_label_->horizontal_alignment = engine::HAlign::Center;
  boss_bar_->add_child_new<engine::Node2D>("Bossbar");
  skill_charge_ = add_bar(*this, "SkillCharge", engine::Color::rgb8(90, 140, 230), tower_look::kBossBar.y + 34);
  skills_ = add_child_new<engine::Node>("Skills");
  for (std::string_view name : kSkillNames) {
    auto* skill = skills_->add_child_new<engine::Node>(std::string(name));
    // The timer must stay the first child of its skill node, as set_up_skills() fetches it by that
    // position.
    auto* period = skill->add_child_new<engine::Timer>(std::string(kBossSkillTimer.name), kBossSkillTimer.seconds,
                                                       kBossSkillTimer.one_shot);
    period->timeout.connect(this, [this, skill = std::string(name)] { cast_skill(skill); });
  }
  add_child_new<engine::AudioStreamPlayer>("Fire", "Sounds/tower_fire.wav", 2);
  add_child_new<engine::AudioStreamPlayer>("Dragon", "Sounds/dragon_fire.wav", 2);
  dragon_timer_ = add_child_new<engine::Timer>(std::string(kDragonTimer.name), kDragonTimer.seconds, kDragonTimer.one_shot);
  dragon_timer_->timeout.connect(this, [this] { sprite_->show(); });
  // One-shot: fire() restarts it for each shot, and its timeout is what allows the next one.
  cooldown_ = add_child_new<engine::Timer>(std::string(kShotCooldown), shot_frequency, true);
  cooldown_->timeout.connect(this, [this] { can_shoot = true; });
  poison_stacks_ = add_child_new<engine::Node>("PoisonStacks");
  poison_counter_ = add_child_new<engine::Label>("PoisonStacksCounter");
  poison_counter_->set_rect({{40, -60}, {40, 18}});
  dmg_label_ = add_child_new<engine::Label>("Dmg");
  dmg_label_->set_rect({{-40, 40}, {80, 18}});
  dmg_label_->visible = false;
  shadow_ = add_child_new<BossesBerserkerForm>();
  shadow_->hide();
}

Global& Tower::state() const { return global_of_(*tree()); }

// ---- Start-up ------------------------------------------------------------------------------------

void Tower::ready() {
  Global& g = state();
  const std::int64_t level_now = g.currentLevel;
  // Set here rather than in the constructor, because the team is assigned after construction.
  collision_mask = collision::sight_of(team);
  keep_range_shapes();
  // The base for the tower's damage, 640 at level 10. The boss, arena and raid code below may
  // change or replace it, so it has to come first.
  damage = (Number(level_now) + 40) * level_now + 140;
  position = tower_position;
  area_exited.connect(this, [this](engine::Area2D* area) {
    // Only the target's own departure clears the aim; the next physics step then looks for another
    // creep.
    if (target && area->parent() == target.get()) target.reset();
  });
  connect_to_shell();
  effects = {};
  // The order matters. set_up_boss() needs the range_ found by keep_range_shapes(), and
  // set_up_arena() replaces the health, damage and looks that set_up_boss() derived from the
  // level.
  if (game_mode == Constants::DUNGEON) set_up_campaign(level_now);
  if (is_boss()) set_up_boss(level_now);
  if (game_mode == Constants::BOSS_CHALLANGE || game_mode == Constants::PLAYER_DUNGEON) set_up_arena();
  sprite_->play(play_idle);
}

// Leaves the tower only the shapes, skills and bars its mode uses. range_ is set only where
// CollisionShape2D is kept, so it must be tested before use.
void Tower::keep_range_shapes() {
  const std::string& mode = state().game_state;
  std::vector<std::string_view> kept;
  if (mode == Constants::BOSS_CHALLANGE) kept = {"BossCollision"};
  else if (mode == Constants::DRAGON_RAID) kept = {"DragonCollision"};
  else if (mode == Constants::PLAYER_DUNGEON) kept = {is_boss() ? "BossCollision" : "PVPCollision"};
  else if (is_boss()) kept = {"CollisionShape2D", "BossCollision"};
  else kept = {"CollisionShape2D"};
  for (const RangeShapeRow& row : tower_look::kRangeShapes) {
    auto* shape = get_node<engine::CollisionShape2D>(row.name);
    if (std::find(kept.begin(), kept.end(), row.name) == kept.end()) remove_child(shape);
    else if (row.name == "CollisionShape2D") range_ = shape;
    else if (row.name == "DragonCollision") shape->position.y += 100;
  }
  const bool skills_kept = mode == Constants::BOSS_CHALLANGE || mode == Constants::PLAYER_DUNGEON;
  if (!skills_kept) {
    remove_child(skills_);
    // Cleared with the removal, because set_up_skills() and set_up_arena() test this pointer.
    skills_ = nullptr;
    skill_charge_->visible = false;
  }
  if (mode == Constants::IDLE && !is_boss()) boss_bar_->hide();
  if (mode == Constants::DRAGON_RAID) {
    // The dragon stays unseen until dragon_timer_ runs out and shows the sprite.
    sprite_->hide();
    dragon_timer_->start();
    boss_bar_->show();
  }
}

void Tower::connect_to_shell() {
  // Shots go to the root's first child if it is a ShotHost. With an empty root or another kind of
  // shell nothing is connected, and shoot is emitted without this listener.
  Node* shell = tree()->root()->child_count() ? tree()->root()->get_child(0) : nullptr;
  if (auto* host = dynamic_cast<ShotHost*>(shell)) {
    shoot.connect(shell, [host](const TowerShot& shot) { host->_on_tower_shoot(shot); });
  }
}

void Tower::set_up_campaign(std::int64_t level_now) {
  z_index = z_index_;
  // An integer division: levels 0 to 2 add nothing, and level 10 adds 3.
  speed += double(level_now / 3);
  if (freeze) effects.freeze = FreezeEffect{freeze_time, freeze_factor};
  // The four elements share the blue statue's pictures and differ by tower_type, their animation
  // and the tint below.
  if (type == Constants::WATER || type == Constants::FIRE || type == Constants::LIGHT || type == Constants::DARK) {
    play_idle = std::string(Constants::STATUE_BLUE);
    play_fire = std::string(Constants::STATUE_BLUE_FIRE);
    tower_type = type;
    player_->play(type);
  } else if (is_boss()) {
    attack_sprite = level_now < 10 ? "wizard" : campaign_boss_look(state(), level_now);
  }
  sprite_->modulate = tower_look::tint(type);
}

// Runs for a boss in every mode. It sets the campaign values from the level, then the raid
// replaces health, speed and looks; in the arenas set_up_arena() does so afterwards.
void Tower::set_up_boss(std::int64_t level_now) {
  Global& g = state();
  boss_damage_rune();
  boss_bar_->show();
  add_to_group("boss");
  if (range_) range_->radius *= 2;
  // The square of the level: 625 at level 25.
  health = max_health = Number(level_now) * level_now;
  const std::string look = campaign_boss_look(g, level_now);
  play_idle = look;
  play_fire = look + "_fire";
  sprite_->scale = {3, 3};
  if (g.game_state == Constants::DRAGON_RAID) {
    health = max_health = kDragonHealth;
    shot_frequency = kDragonShotSeconds;
    speed = 800;
    play_idle = std::string(Constants::DRAGON);
    play_fire = std::string(Constants::DRAGON_FIRE);
    attack_sprite = "Sprites/Boss/ifrit/dragon.png";
  }
}

void Tower::boss_damage_rune() {
  // Half as much again as the plain tower, so 640 at level 10 becomes 960, before a forged
  // BOSS_SHOT rune lowers it.
  damage = Number(damage.real() * 1.5);
  if (auto v = forged_rune_value(state().runes, RuneId::BOSS_SHOT)) damage = lowered_by_percent(damage, *v);
}

void Tower::set_up_arena() {
  Global& g = state();
  if (g.game_state == Constants::BOSS_CHALLANGE) {
    boss_name = g.selected_boss ? Utils::trim_and_lower(g.selected_boss->name) : std::string();
  } else if (player_dungeon_params) {
    boss_name = player_dungeon_params->selected_boss;
  }
  if (!is_boss()) {
    play_idle = std::string(Constants::STATUE_BLUE);
    play_fire = std::string(Constants::STATUE_BLUE_FIRE);
    if (type != Constants::NORMAL) {
      tower_type = type;
      player_->play(type);
    }
    sprite_->scale = {1, 1};
    // Replaces the damage from ready(): a level 5 tower deals 800 and shows that number under
    // itself.
    damage = Number(160) * level;
    dmg_label_->text = Utils::format_number(damage);
    dmg_label_->visible = true;
    for (engine::Node* gone : std::initializer_list<engine::Node*>{skills_, skill_charge_, boss_bar_})
      if (gone) remove_child(gone);
    // A plain arena tower has no bars or skills left. physics_process(), take_damage() and
    // set_up_skills() test these pointers, so each one must be cleared along with its node.
    skills_ = nullptr;
    skill_charge_ = nullptr;
    boss_bar_ = nullptr;
    health_bar_ = trailing_bar_ = nullptr;
    health_label_ = nullptr;
    return;
  }
  // A shadow boss takes its numbers from its own table. If the name is in neither table, the
  // values set by set_up_boss() stay.
  const BossStats* row = (is_shadow ? g.shadow_bosses_stats : g.bosses_stats).find(boss_name);
  if (row) {
    health = max_health = row->health;
    damage = row->attack;
    shot_frequency = row->freq;
  }
  if (is_shadow) {
    sprite_->hide();
    shadow_->show();
    shadow_->sprite = boss_name;
    shadow_->load_sprites();
  }
  speed = 3000;
  play_idle = boss_name;
  play_fire = boss_name + "_fire";
  attack_sprite = boss_name;
  sprite_->scale = {3, 3};
  const BossStats* normal = g.bosses_stats.find(boss_name);
  // The skill comes from the normal table even for a shadow boss.
  set_up_skills(normal ? std::string(normal->skill) : std::string(Constants::DEFAULT_NONE));
  if (g.game_state == Constants::PLAYER_DUNGEON && normal && boss_params) {
    // Comes last, so in the player arena the level-scaled values replace the table's health and
    // damage; the shot frequency from the row stays.
    damage = Global::calculate_boss_player_damage(normal->attack, boss_params->level);
    health = max_health = Global::calculate_boss_player_damage(normal->health, boss_params->level);
  }
}

// Keeps the one skill node with this name and starts its timer. If no node matches, skill_timer_
// stays null and no skill is ever cast.
void Tower::set_up_skills(const std::string& skill) {
  if (!skills_) return;
  for (engine::Node* child : skills_->children())
    if (child->name() != skill) skills_->remove_child(child);
  skill_timer_ = skills_->child_count() ? dynamic_cast<engine::Timer*>(skills_->get_child(0)->get_child(0)) : nullptr;
  if (!skill_timer_) return;
  // A shadow boss casts twice as often. The time is halved before the start, so this already holds
  // for the first cast.
  if (is_shadow) skill_timer_->set_wait_time(skill_timer_->wait_time() / 2);
  skill_timer_->start();
}

// ---- Every physics step --------------------------------------------------------------------------

void Tower::physics_process(double) {
  const Global& g = state();
  poison_counter_->text = std::to_string(poison_stacks_->child_count());
  poison_counter_->visible = poison_stacks_->child_count() > 0;
  if (is_boss() && health_bar_) {
    const double percent = health_percent(health, max_health);
    health_bar_->value = percent;
    health_label_->text = Utils::format_number(health.truncated());
    // The yellow bar follows at 2 points a step until it is no longer above the whole percent.
    // After a drop from 100 to 85.6 it passes 86, which is above 85, and rests at 84.
    if (trailing_bar_->value > double(std::int64_t(percent))) trailing_bar_->value -= 2;
  }
  if (g.game_state == Constants::DRAGON_RAID) {
    const Number dl = g.dragon_raid.dragon_level;
    // Computed anew each step, so it follows the dragon level and overrides whatever damage the
    // start-up had set. With a base of 350000, level 3 gives 3,150,000.
    damage = (base_dragon_damage * dl * dl).truncated();
  }
  // A target is kept until it leaves the range or is gone, even if another creep comes closer;
  // only then is a new one sought.
  if (!target && health > 0) {
    sprite_->play(play_idle);
    if (shadow_->visible) shadow_->play_fire(play_idle);
    Unit* nearest = nearest_creep();
    if (nearest) target = nearest;
  }
  if (target) aim_and_fire();
  // A tower stopped by the time glass turns half transparent. It still aims, but aim_and_fire()
  // holds its shots.
  modulate.a = time_glass ? 0.5 : 1;
  if (skill_timer_ && skill_charge_ && skill_timer_->wait_time() > 0)
    skill_charge_->value = 100 * skill_timer_->time_left() / skill_timer_->wait_time();
}

// Starts from the first overlapping area and moves on only for a strictly smaller distance, so of
// two equally near creeps the earlier in the list wins. Returns nullptr when nothing overlaps or
// the first area belongs to no Unit with params.
Unit* Tower::nearest_creep() const {
  const std::vector<engine::Area2D*> areas = get_overlapping_areas();
  if (areas.empty()) return nullptr;
  auto* candidate = dynamic_cast<Unit*>(areas.front()->parent());
  if (!candidate || !candidate->has_params()) return nullptr;
  const engine::Vector2 here = global_position();
  double best = squared_distance(candidate->global_position(), here);
  for (engine::Area2D* area : areas) {
    auto* creep = dynamic_cast<Unit*>(area->parent());
    if (!creep) continue;
    const double distance = squared_distance(creep->global_position(), here);
    if (distance < best) {
      best = distance;
      candidate = creep;
    }
  }
  return candidate;
}

void Tower::aim_and_fire() {
  // The gun turns about its own position, placed by the tower's transform.
  const engine::Vector2 to_target = target->global_position() - to_global(gun_->position);
  // The quarter turn makes up for a gun that points to negative y at rotation 0: a target straight
  // that way gives -pi/2 from atan2, and the sum is 0.
  gun_->rotation = std::atan2(to_target.y, to_target.x) + std::numbers::pi / 2;
  if (can_shoot && !time_glass && !state().player_dungeon.victory) fire();
}

void Tower::fire() {
  const std::string& mode = state().game_state;
  if (mode == Constants::DRAGON_RAID) get_node<engine::AudioStreamPlayer>("Dragon")->play();
  else if (mode == Constants::IDLE || mode == Constants::BOSS_CHALLANGE || mode == Constants::PLAYER_DUNGEON)
    get_node<engine::AudioStreamPlayer>("Fire")->play();
  sprite_->play(play_fire);
  if (shadow_->visible) shadow_->play_fire(play_fire);
  // The muzzle is a child of the gun, so its transform carries the rotation that aim_and_fire()
  // has just set. The shot takes the present speed, damage and effects.
  shoot.emit(TowerShot{muzzle_->global_transform(), speed, damage, effects, tower_type, attack_sprite, target.get()});
  can_shoot = false;
  // The frequency is passed at each start, so a change such as SKILL_HASTE counts from the next
  // shot on.
  cooldown_->start(shot_frequency);
}

// ---- Hits on a boss ------------------------------------------------------------------------------

void Tower::take_damage(Number amount, bool is_critical, bool is_poison, bool poison_effect, double tick_timeout,
                        bool is_timout_poision) {
  Global& g = state();
  auto number = std::make_unique<DamageDisplay>();
  // Taken before the halving below, so the number on screen shows the full amount of a poison hit.
  number->damage = amount;
  number->is_critical = is_critical;
  number->is_poison = is_poison;
  if (is_poison) {
    // Half the hit lands now and each tick repeats that half: a poison hit of 30 shows 30, takes
    // 15 at once and 15 more per tick. The stack is filled in before add_child(), since its
    // ready() reads wait_time. Stacks are not merged; each poison hit adds one with its own timer.
    amount = Number(Number::cut(amount.real() / 2));
    auto stack = std::make_unique<Poision>();
    stack->poison_damage = amount;
    stack->wait_time = tick_timeout;
    poison_stacks_->add_child(std::move(stack));
  }
  if (is_timout_poision) number->is_poison = true;
  player_->play(poison_effect ? "take_damage_poison" : "take_damage");
  add_child(std::move(number));
  if (g.game_state == Constants::DRAGON_RAID) {
    // The score grows by the amount really dealt, after the poison halving.
    g.dragon_raid.dragon_score += amount;
    health -= amount;
  } else if (g.game_state == Constants::BOSS_CHALLANGE || g.game_state == Constants::IDLE) {
    health -= amount;
  } else if (g.game_state == Constants::PLAYER_DUNGEON && !g.player_dungeon.victory &&
             (health <= 0 || health - amount <= 0)) {
    // The first boss to fall decides the fight; a later hit cannot turn it over.
    g.player_dungeon.victory = team;
    g.idle_auto_sending = false;
    sprite_->play(boss_name + "_die");
    if (boss_bar_) boss_bar_->hide();
    // The fight is over, so every creep on the map is cleared, whichever team it belongs to.
    tree()->call_group_as<Unit>("Creeps", [](Unit* creep) { creep->clear(); });
  }
}

// Lowers health without a number or animation. In the raid, a dragon brought to zero or below is
// refilled with new looks and a higher base damage; damage beyond zero is not carried over.
void Tower::update_health(Number amount) {
  health -= amount;
  if (state().game_state != Constants::DRAGON_RAID || health > 0) return;
  health = max_health = kRefilledDragonHealth;
  play_idle = std::string(Constants::DRAGON_LEVEL);
  play_fire = std::string(Constants::DRAGON_LEVEL_FIRE);
  base_dragon_damage = kRefilledDragonDamage;
}

std::optional<std::string> Tower::get_color_boss() const {
  // A team colour exists only for a red or blue boss; everything else yields nullopt.
  if (!is_boss() || (team != Constants::RED && team != Constants::BLUE)) return std::nullopt;
  return team;
}

// ---- Boss skills ---------------------------------------------------------------------------------

void Tower::cast_skill(const std::string& skill) {
  Global& g = state();
  if (skill == "SKILL_HEAL") {
    // A quarter of the maximum, counted in whole hundredths: 1050 gives 10 times 25, so 250, and a
    // maximum below 100 heals nothing.
    const Number heal = (max_health / 100).truncated() * 25;
    health += heal;
    auto number = std::make_unique<DamageDisplay>();
    number->damage = heal;
    number->type = std::string(Constants::RECOVER);
    add_child(std::move(number));
    return;
  }
  if (skill == "SKILL_HASTE") {
    shot_frequency = kHasteShotSeconds;
    sprite_->speed_scale *= 3;
    return;
  }
  const auto flash = [&](std::string_view name) {
    // The flash is optional: with no host in the group the skill still takes effect.
    if (auto* host = tree()->first_in_group<FlashHost>("boss_challenge")) host->player_flash(name);
  };
  if (skill == "SKILL_STUN") flash("Default");
  else if (skill == "SKILL_THUNDER") flash("Thunder");
  else if (skill == "SKILL_FLAME") flash("Flame");
  else if (skill == "SKILL_DEATH") flash("Death");
  else if (skill == "SKILL_LIGHT") flash("Light");
  const bool pvp = g.game_state == Constants::PLAYER_DUNGEON;
  tree()->call_group_as<Unit>("Creeps", [&](Unit* creep) {
    // In the player arena both sides have creeps on the map, and a boss's skill reaches only those
    // that carry its own team value. In the other modes it reaches all creeps.
    if (pvp && creep->team != team) return;
    if (skill == "SKILL_REDUCE_DEFENSE") creep->reduce_defense(25);
    else if (skill == "SKILL_REDUCE_ATTACK") creep->reduce_attack(25);
    else if (skill == "SKILL_REDUCE_SPEED") creep->reduce_speed(25);
    else if (skill == "SKILL_STUN") creep->stun();
    else if (skill == "SKILL_THUNDER") creep->thunder(damage);
    else if (skill == "SKILL_FLAME") creep->flame(damage);
    else if (skill == "SKILL_DEATH") creep->death(damage);
    else if (skill == "SKILL_LIGHT") creep->light(damage);
  });
}

}  // namespace game
