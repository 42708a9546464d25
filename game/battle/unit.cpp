// The creep's scene, its start-up and its walk. The damage chain and death are in unit_damage.cpp.

#include "game/battle/unit.h"

#include <cmath>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/2d/sprite_trail2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/progress_bar.h"
#include "game/battle/abilities/creep_battle_frames.h"
#include "game/battle/battle_animations.h"
#include "game/battle/battle_timings.h"
#include "game/battle/collision_layers.h"
#include "game/battle/creep_sprite_offsets.h"
#include "game/battle/health_ratio.h"
#include "game/colours/colour_swap.h"
#include "game/data/chromas_data.h"
#include "game/data/rune_effects.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {
namespace {

constexpr int kTrailCopies = 3;
constexpr double kUnitRadius = 20;
// A creep with this id starts without its sight bit in ready and gets it from set_collision.
constexpr std::int64_t kInvisible = 36;
constexpr std::int64_t kPixie = 45;
constexpr std::string_view kFrog = "MrFrog";

// Speeds of the walk rules.
constexpr Number kSpeedCap = 350;
constexpr Number kNecroBodySpeed = 75;
// Applied before each step's move, so a slowed creep keeps walking; apply_speed_rules lists the
// states that may go below it.
constexpr Number kSpeedFloor = 40;
constexpr Number kMummySpeed = 90;

// The health bar: its width and its heights above the creep's feet, normal and for big creatures.
constexpr double kBarWidth = 50;
constexpr double kBarHeight = 6;
constexpr double kBarBgY = -58, kBarY = -60;
constexpr double kBigBarBgY = -118, kBigBarY = -120;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr double kMarkSize = 16;

// Adds a bar centred on the parent's x and filled to 100. Its background is fully transparent, so
// the bars that share one place do not blot each other out.
engine::ProgressBar* add_bar(engine::Node& parent, std::string name, double y, engine::Color fill) {
  auto* bar = parent.add_child_new<engine::ProgressBar>(std::move(name));
  bar->set_rect({{-kBarWidth / 2, y}, {kBarWidth, kBarHeight}});
  bar->value = 100;
  bar->fill_color = fill;
  bar->background_color = {0, 0, 0, 0};
  return bar;
}

}  // namespace

// The whole scene is built here, so the child nodes and timer connections exist before ready runs.
// What depends on the team, the record or the global state waits for ready.
Unit::Unit() : engine::PathFollow2D("Unit") {
  rotates = false;
  add_to_group("Creeps");
  build_scene();
}

void Unit::build_scene() {
  unit_area_ = add_child_new<engine::Area2D>(std::string(Constants::UNIT_AREA));
  // A provisional layer: ready replaces it once the team and id are known. With an empty mask and
  // monitoring off, the area is only ever detected by others and detects nothing itself.
  unit_area_->collision_layer = collision::kSightBlue | collision::kBody;
  unit_area_->collision_mask = collision::kNone;
  unit_area_->monitoring = false;
  unit_area_->add_child(engine::CollisionShape2D::circle(kUnitRadius));

  sprite_ = unit_area_->add_child_new<engine::AnimatedSprite2D>("Sprite", creep_battle_frames());
  sprite_->physics_steps = true;  // the ends of skill animations act at the same step at every time scale
  sprite_->animation_finished.connect(this, [this] { sprite_animation_finished(); });
  trail_ = sprite_->add_child_new<engine::SpriteTrail2D>();
  // A short trail (drawn beneath the creep), so that at rebirth speed the creep stays readable.
  trail_->length = kTrailCopies;
  auto* bar_bg = unit_area_->add_child_new<engine::ColorRect>("healthBarBg", engine::Color::rgb8(20, 20, 20, 200));
  bar_bg->set_rect({{-kBarWidth / 2 - 1, kBarBgY}, {kBarWidth + 2, kBarHeight + 2}});
  health_bar_bg_ = bar_bg;
  // The yellow bar has the same place and size as the red one. The red one follows health at once
  // while this one sinks a point per physics step, so a fresh loss stays visible for a moment.
  texture_back_ = add_bar(*unit_area_, "TextureBack", kBarY, engine::Color::rgb8(230, 200, 60));
  health_bar_ = add_bar(*unit_area_, "ProgressBar", kBarY, engine::Color::rgb8(200, 40, 40));
  shadow_ = unit_area_->add_child_new<engine::Sprite2D>("Shadow");

  auto* auras = unit_area_->add_child_new<engine::Node2D>("Auras");
  skeleton_revival_ = auras->add_child_new<engine::Timer>(std::string(kSkeletonRevival.name), kSkeletonRevival.seconds,
                                                          kSkeletonRevival.one_shot);
  auto* skill_effects = unit_area_->add_child_new<engine::Node2D>("SkillEffects");
  // The mark of each aura the creep stands in, beside its health bar.
  double mark_x = kBarWidth / 2 + 4;
  // The marks stand in a row to the right of the bar: the first is centred at x = 29 + 8 = 37, the
  // next at 53, then 69 and 85. All of them start hidden.
  for (std::string_view element : {Constants::WATER, Constants::FIRE, Constants::DARK, Constants::LIGHT}) {
    const std::string name(element);
    auto* mark = skill_effects->add_child_new<engine::Sprite2D>(name, "Sprites/UI/Tags/" + name + "_tag.png");
    mark->size = {kMarkSize, kMarkSize};
    mark->position = {mark_x + kMarkSize / 2, kBarY + kBarHeight / 2};
    mark_x += kMarkSize;
    mark->hide();
  }
  damage_holder_ = unit_area_->add_child_new<engine::Node2D>("Damage");
  timer_bar_ = add_bar(*unit_area_, "TimerBar", kBarY - 10, engine::Color::rgb8(160, 160, 170));
  timer_bar_->visible = false;
  area_player_ = unit_area_->add_child(battle_player("AnimationPlayer", BattlePlayer::UnitArea));
  berserk_player_ = unit_area_->add_child(battle_player("Berserk", BattlePlayer::Berserk));

  auto* potions = add_child_new<engine::Node>("Potions");
  potions_one_ = potions->add_child(battle_player("AnimationPlayer", BattlePlayer::PotionsOne));
  potions_two_ = potions->add_child(battle_player("AnimationPlayer2", BattlePlayer::PotionsTwo));
  take_damage_player_ = add_child(battle_player("TakeDamage", BattlePlayer::TakeDamage));
  // These timers must exist before the connections below, which look them up by name.
  for (const TimerRow& row : kUnitTimers) add_child_new<engine::Timer>(std::string(row.name), row.seconds, row.one_shot);
  for (std::string_view name : {"Thunder", "Flame", "Death"}) {
    auto* effect = add_child_new<engine::AnimatedSprite2D>(std::string(name), strike_frames());
    effect->hide();
    effect->animation_finished.connect(this, [effect] { effect->hide(); });
  }
  for (std::string_view name : {"ReduceDeffense", "ReduceAtack", "ReduceSpeed"})
    add_child_new<engine::Node2D>(std::string(name))->add_child(battle_player("AnimationPlayer", BattlePlayer::Reduction));

  // While speed_potion is set, the speed cap is off and DamageWhite leaves the tint and animation
  // alone. Clearing it puts both back in force.
  timer("Speed")->timeout.connect(this, [this] { speed_potion = false; });
  // The sum may pass max_health; physics_process cuts it back on its next step.
  timer("HealthRegen")->timeout.connect(this, [this] {
    health += health_to_be_recovered;
    show_number(health_to_be_recovered, Constants::RECOVER);
  });
  // Undoes a stun from the saved defaults. Clearing paralyzed also lets the speed floor apply
  // again.
  timer("Stun")->timeout.connect(this, [this] {
    speed = default_speed;
    sprite_->speed_scale = default_frame_rate;
    paralyzed = false;
    area_player_->play("des_stun");
  });
  timer("DeadBodies")->timeout.connect(this, [this] { raise_dead_body(); });
  timer("GargoyleStone")->timeout.connect(this, [this] { wake_from_stone(); });
  timer("Seflfree")->timeout.connect(this, [this] { queue_free(); });
  // However the creep got here (its death, the path's end), it is counted before it goes.
  timer("Die")->timeout.connect(this, [this] {
    leave_stage();
    queue_free();
  });
  timer("DamageWhite")->timeout.connect(this, [this] {
    if (speed_potion) return;
    sprite_->modulate = kWhite;
    area_player_->play("default");
  });
  skeleton_revival_->timeout.connect(this, [this] {
    sprite_->play("skel");
    speed = default_speed;
    defense = default_defense;
  });
}

// Finds only direct children, so the name must be one from kUnitTimers. The skeleton revival timer
// sits under Auras and is reached through its own pointer instead.
engine::Timer* Unit::timer(std::string_view name) const { return get_node<engine::Timer>(name); }

Global& Unit::state() const { return global_of_(*tree()); }

// ---- Start-up ------------------------------------------------------------------------------------

void Unit::ready() {
  // The order matters: the rune table and equipment list are chosen before set_params, which reads
  // the list, and set_params writes the figures afresh, so runes, totems, power-ups and potions
  // must come after it.
  Global& g = state();
  id = unit_params.id;
  // An invisible creep carries no sight bit: towers do not see it until set_collision.
  unit_area_->collision_layer = collision::kBody | (id == kInvisible ? collision::kNone : collision::sight_of(team));
  // In the raid, and for blue creeps anywhere, the player's own colours are used. A red creep
  // elsewhere takes enemy_colors, or keeps the sprite's normal colours when there are none.
  if (g.game_state == Constants::DRAGON_RAID || team == Constants::BLUE) {
    set_new_color(chromas_data(*tree()).get_data());
  } else if (team == Constants::RED && enemy_colors) {
    set_new_color(*enemy_colors);
  }
  add_to_group(team);
  // Saved before any skill can change the rate; the Stun timer restores it.
  default_frame_rate = sprite_->speed_scale;

  // Static, so that runes can point to an empty table for an enemy without runes and is never
  // null.
  static const RuneTable kNoRunes;
  runes = team == Constants::BLUE ? &g.runes : (enemy_runes ? &*enemy_runes : &kNoRunes);
  if (team == Constants::RED) {
    // The unpacked list is kept in a member because available_equipments, and the item pointers in
    // equipments, point into it for as long as the creep lives.
    enemy_equipments_ = Utils::uncompress_available_equips(available_equips_enemy);
    available_equipments = &enemy_equipments_;
  } else {
    available_equipments = &g.available_equips;
  }
  if (dead_body) {
    hide();
    potions_one_->play("DeadBody");
  }
  if (g.game_state == Constants::PLAYER_DUNGEON) z_index = 10;
  set_params(unit_params);

  // One key picks both the animation and its offset, so the two must stay in step.
  const std::string sprite_key = key();
  sprite_->play(sprite_key);
  sprite_->position = creep_sprite_offset(sprite_key);
  if (unit_params.name == kFrog) add_to_group("frogs");
  if (unit_params.size == Constants::BIG || unit_params.size == Constants::HUGE) {
    health_bar_bg_->set_position({-kBarWidth / 2 - 1, kBigBarBgY});
    health_bar_->set_position({-kBarWidth / 2, kBigBarY});
    texture_back_->set_position({-kBarWidth / 2, kBigBarY});
    shadow_->scale.x = 0.45;
  }
  if (id == kPixie) {
    sprite_->scale = {1.5, 1.5};
    shadow_->scale = {0.12, 0.035};
  }
  switch_skills();

  // Each stage works on the result of the one before, so the boosts multiply: an attack of 100
  // that the runes raise to 110 becomes 165 with the red totem.
  apply_runes();
  if (g.game_state != Constants::PLAYER_DUNGEON) apply_totems();
  if (g.game_state == Constants::MYSTIC) apply_power_ups();
  // Keeps the highest defence any creep has started with. It is taken before the running potions,
  // so their bonus is not part of it.
  if (defense > g.power) g.power = defense;
  if (g.game_state == Constants::IDLE) apply_running_potions();
}

// Rebuilds every figure from the record and the worn items. Calling it again drops whatever runes,
// totems, power-ups and potions had added to them.
void Unit::set_params(const CreepRecord& record) {
  unit_params = record;
  look_up_items();
  Global& g = state();
  // An empty slot, or an item that is not in the list, adds 0.
  const auto bonus = [&](const EquipmentRecord* item) {
    return item ? g.calculate_equip_value_level_stats(item->id, *available_equipments) : Number(0);
  };
  attack_by_equip = bonus(equipments.sword);
  defense_by_equip = bonus(equipments.shield);
  speed_by_equip = bonus(equipments.boots);
  health_by_equip = bonus(equipments.accessory);

  const CreepStats& stats = record.stats;
  const Number level = decrypt(record.level);
  // At level 1 the record's base figures are used as they are, plus items. Above that, rank and
  // level enter and speed gets a flat 50: base speed 100 with boots worth 10 gives 110 at level 1
  // and 160 at level 2.
  if (level > 1) {
    const Number rank = decrypt(record.rank);
    const auto figure = [&](std::int64_t base, std::int64_t factor, std::string_view kind) {
      return g.calculate_base_stats(base, rank, kind) + g.calculate_base_from_level(level, factor, rank);
    };
    speed = Number(stats.speed) + 50 + speed_by_equip;
    health = (figure(stats.health, record.factor.health, Constants::HEALTH) + health_by_equip).truncated();
    attack = figure(stats.attack, record.factor.attack, Constants::ATTACK) + attack_by_equip;
    defense = figure(stats.defense, record.factor.defense, Constants::DEFENSE) + defense_by_equip;
  } else {
    speed = Number(stats.speed) + speed_by_equip;
    health = Number(stats.health) + health_by_equip;
    attack = Number(stats.attack) + attack_by_equip;
    defense = Number(stats.defense) + defense_by_equip;
  }
  // The defaults are what temporary effects return to: the end of a stun restores speed, and a
  // skeleton's revival restores speed and defence. A lasting change to speed must therefore update
  // default_speed too.
  max_health = health;
  default_speed = speed;
  default_attack = attack;
  default_defense = defense;
}

void Unit::look_up_items() {
  // Cleared first, so no pointer into an earlier list survives.
  equipments = {};
  std::optional<std::int64_t> sword, shield, boots, accessory;
  // A blue creep's item ids come from the player's own record of that creep, not from unit_params.
  // Other teams use equipments_enemy; without it all four slots stay empty.
  if (team == Constants::BLUE) {
    if (const CreepRecord* own = state().Units.find(unit_params.id)) {
      sword = own->sword, shield = own->shield, boots = own->boots, accessory = own->accessory;
    }
  } else if (equipments_enemy) {
    sword = equipments_enemy->sword, shield = equipments_enemy->shield;
    boots = equipments_enemy->boots, accessory = equipments_enemy->accessory;
  }
  // Returns a pointer into the list itself, not a copy, so the list must not be replaced while
  // equipments is in use. An id that is not found gives null.
  const auto owned = [this](const std::optional<std::int64_t>& item_id) -> const EquipmentRecord* {
    if (!item_id) return nullptr;
    for (const EquipmentRecord& item : *available_equipments)
      if (item.id == *item_id) return &item;
    return nullptr;
  };
  equipments = {owned(sword), owned(shield), owned(boots), owned(accessory)};
}

// Runs once per set_params, since it raises the current figures in place. A rune without a forged
// value changes nothing.
void Unit::apply_runes() {
  const auto value = [this](std::int64_t rune) { return forged_rune_value(*runes, rune); };
  if (auto v = value(RuneId::CREEP_SPEED)) {
    speed = raised_by_percent(speed, *v);
    default_speed = speed;
  }
  if (auto v = value(RuneId::CREEP_ATTACK)) attack = raised_by_percent(attack, *v);
  if (auto v = value(RuneId::CREEP_DEFENSE)) defense = raised_by_percent(defense, *v);
  const std::pair<std::int64_t, std::string_view> resistances[] = {{RuneId::FIRE_RESISTANCE, Constants::FIRE},
                                                                    {RuneId::WATER_RESISTANCE, Constants::WATER},
                                                                    {RuneId::DARK_RESISTANCE, Constants::DARK},
                                                                    {RuneId::LIGHT_RESISTANCE, Constants::LIGHT}};
  for (const auto& [rune, element] : resistances)
    if (auto v = value(rune)) element_defense[std::string(element)] = *v;
  // Worked out before the health rune below, so the amount is a share of the unraised health: at 2
  // percent, a health of 1000 recovers 20 even if that rune then lifts it to 1100. The timer is
  // started only for creeps with this rune.
  if (auto v = value(RuneId::REGENERATION)) {
    health_to_be_recovered += percent_of(health, *v);
    timer("HealthRegen")->start();
  }
  if (auto v = value(RuneId::CREEP_HEALTH)) {
    health = raised_by_percent(health, *v);
    max_health = health;
  }
}

void Unit::apply_totems() {
  const Totems& totems = state().totems;
  const auto running = [&](std::string_view colour) {
    // A colour with no entry counts as not running, the same as a quantity of 0.
    const TotemState* totem = totems.find(colour);
    return totem && totem->quantity > 0;
  };
  // Half as much again, cut to a whole number: 75 becomes 112.
  const auto raised = [](Number figure) { return Number(figure * 1.5).truncated(); };
  if (running(Constants::RED)) attack = raised(attack);
  if (running(Constants::CYAN)) defense = raised(defense);
  if (running(Constants::GREEN)) {
    health = raised(health);
    max_health = raised(max_health);
  }
}

void Unit::apply_power_ups() {
  if (!mystic_powerup) return;
  const auto raise = [&](std::string_view key, Number& figure) {
    auto it = mystic_powerup->find(key);
    if (it == mystic_powerup->end()) return;
    // The percentage is coef times level: a figure of 200 with coef 5 at level 3 gains 2 * 15 =
    // 30. A stat without an entry is left alone.
    figure += figure / 100 * (it->second.coef * it->second.level);
  };
  raise(Constants::ATTACK, attack);
  raise(Constants::DEFENSE, defense);
  default_defense = defense;
  raise(Constants::HEALTH, health);
  // Health and its maximum are made equal again, so the creep starts with a full bar.
  max_health = health;
  raise(Constants::SPEED, speed);
  default_speed = speed;
}

void Unit::apply_running_potions() {
  const ActivePotionFlags& running = state().active_consumables;
  // The amounts are fractions of the current figure, not percentages: 0.5 adds half.
  if (running.speed_up) speed_pot(get_rune_amount(RuneId::SPEED_POTION));
  if (running.attack_up) {
    attack += attack * get_rune_amount(RuneId::ATTACK_POTION);
    default_attack = attack;
    attack_up_potion();
  }
  if (running.defense_up) {
    defense += defense * get_rune_amount(RuneId::DEFENSE_POTION);
    default_defense = defense;
    defense_up_potion();
  }
}

void Unit::set_new_color(const ChromaMap& colors) {
  // A creep without an entry in the map keeps the colours it has.
  auto states = colors.find(id);
  if (states != colors.end()) apply_shown_color(sprite_->color_swap, id, states->second);
}

// ---- Operations ----------------------------------------------------------------------------------

void Unit::set_collision() {
  // The bit is added rather than assigned, so the body bit stays. Other creeps already got their
  // sight bit in ready.
  if (id == kInvisible) unit_area_->collision_layer |= collision::sight_of(team);
}

void Unit::speed_pot(double amount) {
  // A second potion during the first neither stacks nor restarts the timer. Setting speed_potion
  // below also lifts the cap: 300 raised by 0.5 runs at 450 instead of 350.
  if (speed_potion) return;
  timer("Speed")->start();
  speed += speed * amount;
  speed_potion = true;
  area_player_->play("speedUp");
}

// Only shows the number; health is not changed here.
void Unit::health_pot(Number amount) { show_number(amount, Constants::RECOVER); }
void Unit::attack_up_potion() { potions_one_->play("AttackUp"); }
void Unit::defense_up_potion() { potions_two_->play("DefenseUp"); }

// Reads the player's runes, not the creep's own runes pointer, which for a red creep is the
// enemy's table.
double Unit::get_rune_amount(std::int64_t rune_id) const { return potion_strength(state().runes, rune_id); }

// Changes the live figures and not the defaults, so speed added here lasts until a stun ends.
// Negative amounts lower a figure, and health above the maximum is cut on the next physics step.
void Unit::update_stats(Number attack_add, Number defense_add, Number health_add, Number speed_add) {
  if (attack_add != 0) attack += attack_add;
  if (defense_add != 0) defense += defense_add;
  if (health_add != 0) health += health_add;
  if (speed_add != 0) speed += speed_add;
}

bool Unit::get_warlock() {
  if (!is_warlock) return false;
  // Health and its maximum are halved together, so the bar hardly moves: 75 of 100 becomes 37 of
  // 50. Nothing records that it was done, and a second call would halve again.
  for (Number* figure : {&defense, &health, &max_health, &attack, &speed}) *figure = (*figure / 2).truncated();
  sprite_->modulate = {1, 0.3, 0.3, 0.5};
  return true;
}

void Unit::clear() {
  // Out of the fight: no tower, zone or bullet sees it while it fades away.
  unit_area_->collision_layer = collision::kNone;
  // Equal to the speed floor, so apply_speed_rules leaves it as it is.
  speed = 40;
  potions_one_->play("clear");
  timer("Seflfree")->start();
}

bool Unit::leave_stage() {
  // The end of a creep can be reached by more than one way; the flag makes it count once. Only the
  // first call returns true.
  if (left_stage_) return false;
  left_stage_ = true;
  state().total_died_creeps += 1;
  return true;
}

// ---- Every physics step --------------------------------------------------------------------------

void Unit::physics_process(double delta) {
  const Global& g = state();
  if (already_stone) {
    // Three points for each whole second left: 7.9 seconds show as 21.
    timer_bar_->value = double(std::int64_t(timer("GargoyleStone")->time_left()) * 3);
    timer_bar_->visible = true;
  } else {
    timer_bar_->visible = false;
  }
  trail_->active = g.game_state == Constants::IDLE &&
                    (g.reborn.is_active || (g.fast_forward_toggle && g.fast_forward.active && g.idle_auto));
  const double percent = health_percent(health, max_health);
  // Only ever sinks, one point per step: after a drop from 100 to 60.4 percent it takes 40 steps
  // to reach 60.
  if (texture_back_->value > double(std::int64_t(percent))) texture_back_->value -= 1;
  // Must come before the move below, which uses the corrected speed.
  apply_speed_rules();

  const bool full = health == max_health;
  health_bar_bg_->visible = health_bar_->visible = texture_back_->visible = !full;
  if (health > max_health) health = max_health;

  // The path does not move while the creep walks it: its placing serves before and after the step.
  const engine::Transform2D path_placing = parent_transform();
  const double from_x = path_placing.xform(position).x;
  set_offset(offset() + speed.real() * delta);
  // At zero health or less the bar keeps its last value.
  if (health > 0) health_bar_->value = health_percent(health, max_health);
  // The sprite faces right only if this step moved it right; standing still or moving straight up
  // or down counts as left.
  sprite_->flip_h = !(path_placing.xform(position).x > from_x);
  // A path that runs past every end area: the creep still leaves, counted, a moment later.
  if (at_end() && timer("Die")->is_stopped()) timer("Die")->start();
}

// The rules run in order and a later one wins: stone forces 0 whatever came before, and a mummy
// walks at 90 even when it is stone. The floor spares a paralyzed creep, so a stun's speed of 0
// holds, while an ordinary creep slowed to 25 is lifted to 40.
void Unit::apply_speed_rules() {
  if (!dead_body && !is_mummie && !speed_potion && speed > kSpeedCap) speed = kSpeedCap;
  if (dead_body && found_necro && !is_mummie) speed = kNecroBodySpeed;
  if (speed < kSpeedFloor && !paralyzed && !already_stone && !is_mummie && !stands_still) speed = kSpeedFloor;
  if (already_stone) speed = 0;
  if (is_mummie) speed = kMummySpeed;
}

}  // namespace game
