#pragma once
// `Unit`: the one creep actor of every fight. A spawner sets the spawn contract below and adds the
// creep to a path; at start-up the creep builds its figures once from its record and what the
// player owns, then walks the path at its speed until it dies, is taken off the map or frees itself.
// Towers, bullets, gates, chests, the leaf and the end area know a creep by its area "UnitArea".

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/2d/path_follow2d.h"
#include "engine/core/variant.h"
#include "engine/scene/node_ref.h"
#include "game/battle/tower_shot.h"
#include "game/data/chroma_types.h"
#include "game/data/creep_record.h"
#include "game/data/equipment_record.h"
#include "game/data/rune_record.h"
#include "game/numbers/number.h"
#include "game/state/singletons.h"

namespace engine {
class AnimatedSprite2D;
class AnimationPlayer;
class Area2D;
class Control;
class Node2D;
class ProgressBar;
class SpriteTrail2D;
class Timer;
}  // namespace engine

namespace game {

class Global;

// The items an opponent's creep wears.
struct CreepEquipSlots {
  std::int64_t id = 0;
  std::optional<std::int64_t> sword, shield, boots, accessory;
};

// One power-up of the mystic mode: the stat rises by coef × level per cent.
struct PowerUpRecord {
  Number coef = 0;
  std::int64_t level = 0;
};
using PowerUps = std::map<std::string, PowerUpRecord, std::less<>>;

// The four items a creep wears, looked up in the owned items it reads.
struct WornItems {
  const EquipmentRecord* sword = nullptr;
  const EquipmentRecord* shield = nullptr;
  const EquipmentRecord* boots = nullptr;
  const EquipmentRecord* accessory = nullptr;
};

// A per-element figure: "water", "fire", "dark", "light" (and "normal" for resistances).
template <class T>
using ByElement = std::map<std::string, T, std::less<>>;

class Unit : public engine::PathFollow2D {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Unit";

  Unit();

  // ---- Spawn contract: set before the creep is added to a path ------------------------------
  CreepRecord unit_params;  // an id of 0 is the empty record
  std::int64_t id = 1;      // becomes unit_params.id at start-up
  std::string team = "blue";
  bool dead_body = false;
  engine::NodeRef<Unit> necro;
  std::optional<RuneTable> enemy_runes;
  engine::Variant available_equips_enemy;  // the opponent's CompressedEquip list
  std::optional<CreepEquipSlots> equipments_enemy;
  std::optional<ChromaMap> enemy_colors;
  std::optional<PowerUps> mystic_powerup;

  // ---- Figures ------------------------------------------------------------------------------
  Number health = 0, max_health = 0, attack = 0, defense = 0, speed = 0;
  Number default_attack = 0, default_defense = 0, default_speed = 0;
  Number attack_by_equip = 0, defense_by_equip = 0, speed_by_equip = 0, health_by_equip = 0;
  ByElement<Number> element_defense{{"water", 0}, {"fire", 0}, {"dark", 0}, {"light", 0}, {"normal", 0}};
  ByElement<bool> is_inside_aura_elemental{{"water", false}, {"fire", false}, {"dark", false}, {"light", false}};
  std::string aura_element;
  Number aura_defense = 0;
  const RuneTable* runes = nullptr;  // the player's table, or `enemy_runes` for a creep not "blue"
  const std::vector<EquipmentRecord>* available_equipments = nullptr;
  WornItems equipments;
  double default_frame_rate = 0;

  // ---- Skill and state members (switched by the creep abilities) ----------------------------
  bool poison_attack = false;
  double tick_timeout = 3;
  Number reduce_damage = 0;
  Number dogde_chance = 0;
  std::vector<int> chances;
  bool my_shield = false;
  bool frenzy = false, frenzy_already_activated = false;
  bool like_a_stone = false, already_stone = false;
  bool dark_affinity = false, dark_affinity_from_zombie = false;
  bool is_mummie = false, anubis_is_equipped = false;
  bool is_warlock = false;
  bool is_dragon_blood = false;
  bool is_dark_pig = false, is_golden_pig = false;
  Number skel_ress_chance = 0;
  bool found_necro = false;
  bool speed_potion = false;
  bool speed_is_zero = false;
  bool paralyzed = false;
  bool berser_flag = false;
  Number health_to_be_recovered = 0;
  std::int64_t total_pirates_in_deck = 0;
  Number gargoyle_previous_defense = 0;
  bool is_transformed = false;
  // Held still by an animation that says the creep stops (raising, transforming, dying): the speed
  // floor does not move it.
  bool stands_still = false;

  // ---- Operations ---------------------------------------------------------------------------
  const CreepRecord& get_params() const { return unit_params; }
  bool has_params() const { return unit_params.id != 0; }
  Number get_max_health() const { return max_health; }
  Number get_health() const { return health; }
  // The creep's sprite key ("goblinrider").
  std::string key() const { return creep_key(unit_params.name); }

  // Lets towers see an invisible creep (kind 36); nothing for any other kind.
  void set_collision();
  void speed_pot(double amount);
  void health_pot(Number amount);
  void attack_up_potion();
  void defense_up_potion();
  // (level_coeficient × level + 35) / 100 of the player's own rune, forged or not.
  double get_rune_amount(std::int64_t rune_id) const;

  // The damage chain. `target` is what the shot was aimed at: none for a hit without an aim; a
  // value (null when that creep is gone) for an aimed shot, which harms no creep but its target.
  void take_damage(Number amount, std::string_view tower_type, std::optional<const Unit*> target = std::nullopt);
  // A water tower's freeze: no creep reacts to it.
  void set_freeze(const std::optional<FreezeEffect>&) {}
  // A gate asks: a warlock halves its figures and passes (true); any other creep is taken (false).
  bool get_warlock();
  // Adds each non-zero argument to that figure.
  void update_stats(Number attack_add, Number defense_add, Number health_add, Number speed_add);
  // ---- Abilities (game/battle/abilities/) ----
  // An element aura's area reports this creep entering or leaving it.
  void inside_aura(std::string_view element, Number defense);
  void left_aura(std::string_view element, Number defense);
  // A skeleton king's aura.
  void set_skel_res(Number chance) { skel_ress_chance = chance; }
  void unset_skel_res() { skel_ress_chance = 0; }
  // A necromancer's area meets a raised body.
  bool is_dead_body() const { return dead_body; }
  Unit* who_is_my_necro() const { return necro.get(); }
  void dead_body_found_his_necro(Number walk_speed);
  // A new mummy strengthens the ones already walking.
  void update_mummie_health();
  // The healing leaf: a quarter of the present health, then the alchemist's change.
  void heal_leaf_med();
  void tranform_into_minotaur();
  // A boss's strikes and reductions.
  void reduce_defense(Number value);
  void reduce_attack(Number value);
  void reduce_speed(Number value);
  void stun();
  void thunder(Number damage);
  void flame(Number damage);
  void death(Number damage);
  void light(Number damage);
  // The end of a PVP fight: slows to 40 and leaves when `Seflfree` runs out.
  void clear();

  // The creep leaves the stage (it died, a gate or the end took it, it broke or timed out): the
  // stage count goes up once. False when it had left already, and then the caller does nothing.
  bool leave_stage();
  bool has_left_stage() const { return left_stage_; }

  // Named children other code reads.
  engine::Area2D* unit_area() const { return unit_area_; }
  engine::AnimatedSprite2D* sprite() const { return sprite_; }
  engine::Node2D* damage_holder() const { return damage_holder_; }
  engine::Timer* timer(std::string_view name) const;

 protected:
  // The start-up: runs once, as the spawner adds the creep to its path.
  void ready() override;
  void physics_process(double delta) override;

 private:
  void build_scene();
  // Start-up steps, in their order.
  void set_params(const CreepRecord& record);
  void look_up_items();
  // The player's (or the opponent's) shown colour of this kind, on this creep's own sprite.
  void set_new_color(const ChromaMap& colors);
  void apply_runes();
  void apply_totems();
  void apply_power_ups();
  void apply_running_potions();
  void berserk_rune();
  void show_number(Number amount, std::string_view type, bool immune = false);
  void die();
  void revive();
  void strike(Number damage, std::string_view element, std::string_view effect);
  void frog_army();
  // Abilities: the start-up switches of every skill and the low-health triggers of a hit.
  void switch_skills();
  void build_aura(std::string_view name, double radius);
  void raise_dead_body();
  void turn_to_stone();
  void wake_from_stone();
  void go_into_frenzy();
  void sprite_animation_finished();
  void apply_speed_rules();
  Global& state() const;
  mutable GlobalOf global_of_;

  engine::Area2D* unit_area_ = nullptr;
  engine::AnimatedSprite2D* sprite_ = nullptr;
  engine::SpriteTrail2D* trail_ = nullptr;
  engine::Control* health_bar_bg_ = nullptr;
  engine::ProgressBar* health_bar_ = nullptr;
  engine::ProgressBar* texture_back_ = nullptr;
  engine::Node2D* shadow_ = nullptr;
  engine::Node2D* damage_holder_ = nullptr;
  engine::ProgressBar* timer_bar_ = nullptr;
  engine::AnimationPlayer* area_player_ = nullptr;
  engine::AnimationPlayer* berserk_player_ = nullptr;
  engine::AnimationPlayer* potions_one_ = nullptr;
  engine::AnimationPlayer* potions_two_ = nullptr;
  engine::AnimationPlayer* take_damage_player_ = nullptr;
  engine::Timer* skeleton_revival_ = nullptr;
  std::vector<EquipmentRecord> enemy_equipments_;  // a "red" creep's rebuilt items
  int stone_hits_ = 0;
  bool left_stage_ = false;
  bool dying_ = false;
};

}  // namespace game
