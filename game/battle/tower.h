#pragma once
// `Tower`: the one actor for every enemy that shoots at creeps: the campaign's towers and boss, the
// arena bosses and towers, and the raid's dragon. Its root is its range; each step without a target
// it takes the nearest creep in range, turns its gun to it and fires on its cooldown. Each shot is
// the `shoot` signal, which the game shell turns into a bullet. A boss also takes hits and poison.

#include <optional>
#include <string>
#include <string_view>

#include "engine/2d/area2d.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/signal.h"
#include "game/battle/battle_timings.h"
#include "game/battle/tower_shot.h"
#include "game/numbers/number.h"
#include "game/state/records.h"
#include "game/state/singletons.h"

namespace engine {
class AnimatedSprite2D;
class AnimationPlayer;
class AudioStreamPlayer;
class CollisionShape2D;
class Label;
class ProgressBar;
class Timer;
}  // namespace engine

namespace game {

class BossesBerserkerForm;
class Global;
class Unit;

class Tower : public engine::Area2D {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Tower";

  Tower();

  // ---- Creation contract ----------------------------------------------------------------------
  std::string type;  // "statue", "water", "fire", "light", "dark", "boss" (PVP also "normal")
  std::string game_mode = "dungeon";
  std::string team = "blue";  // the team of the creeps it faces
  engine::Vector2 tower_position;
  int z_index_ = 0;
  std::int64_t level = 1;
  std::optional<PvpBossLevel> boss_params;
  std::optional<PvpDungeon> player_dungeon_params;
  bool is_shadow = false;
  std::string attack_sprite;
  bool freeze = false;
  Number freeze_time = 5, freeze_factor = 50;
  std::int64_t index = 0;
  std::string boss_sprite;

  // ---- Figures and state ----------------------------------------------------------------------
  Number damage = 45;
  double speed = 1950;
  double shot_frequency = kTowerShotSeconds;
  Number health = 100, max_health = 100;
  std::string tower_type = "normal";
  TowerEffects effects;
  engine::NodeRef<Unit> target;
  bool can_shoot = true;
  bool time_glass = false;
  std::string boss_name;
  Number base_dragon_damage = 150;
  std::string play_idle = "statue_default", play_fire = "statue_default_fire";

  // Emitted on every shot.
  engine::Signal<const TowerShot&> shoot;

  // ---- Operations -----------------------------------------------------------------------------
  // A hit on a boss: the number, the poison stack, the hit animation and the mode's subtraction.
  void take_damage(Number amount, bool is_critical, bool is_poison, bool poison_effect = false,
                   double tick_timeout = 3, bool is_timout_poision = false);
  void update_health(Number amount);
  // "red" or "blue" for a boss of that team; none for any other tower.
  std::optional<std::string> get_color_boss() const;
  bool is_boss() const { return type == "boss"; }

  engine::AnimatedSprite2D* sprite() const { return sprite_; }
  engine::Node2D* muzzle() const { return muzzle_; }
  engine::Node* poison_stacks() const { return poison_stacks_; }

 protected:
  void ready() override;
  void physics_process(double delta) override;

 private:
  void build_scene();
  void keep_range_shapes();
  void set_up_campaign(std::int64_t level_now);
  void set_up_boss(std::int64_t level_now);
  // A boss shoots half as hard again, less the player's rune 7010 when forged.
  void boss_damage_rune();
  void set_up_arena();
  void set_up_skills(const std::string& skill);
  void connect_to_shell();
  Unit* nearest_creep() const;
  void aim_and_fire();
  void fire();
  void cast_skill(const std::string& skill);
  Global& state() const;
  mutable GlobalOf global_of_;

  engine::AnimatedSprite2D* sprite_ = nullptr;
  engine::AnimationPlayer* player_ = nullptr;
  engine::Node2D* gun_ = nullptr;
  engine::Node2D* muzzle_ = nullptr;
  engine::CollisionShape2D* range_ = nullptr;
  engine::Node2D* boss_bar_ = nullptr;
  engine::ProgressBar* health_bar_ = nullptr;
  engine::ProgressBar* trailing_bar_ = nullptr;
  engine::Label* health_label_ = nullptr;
  engine::ProgressBar* skill_charge_ = nullptr;
  engine::Node* skills_ = nullptr;
  engine::Timer* skill_timer_ = nullptr;
  engine::Timer* cooldown_ = nullptr;
  engine::Timer* dragon_timer_ = nullptr;
  engine::Node* poison_stacks_ = nullptr;
  engine::Label* poison_counter_ = nullptr;
  engine::Label* dmg_label_ = nullptr;
  BossesBerserkerForm* shadow_ = nullptr;
};

}  // namespace game
