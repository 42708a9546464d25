#pragma once
// `BossChallenge`: the arena fight of the two arena scenes, branching on the game state its opener
// names. "boss_challange": the player's deck against one boss of the chain; the boss's fall pays a
// first-kill prize or a repeat-win card, a spent deck shows the loss overlay and then the main menu.
// "player_dungeon": both decks are sent at once (the player's automatically) at each other's
// dungeon; the first boss to fall, or an empty field with the opponent's deck spent, decides the
// fight, and the result screen takes over after the transition. It is the only member of the group
// "boss_challenge", through which towers, creeps and send buttons call back into it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/ui/control.h"
#include "game/arena/arena_layout.h"
#include "game/arena/arena_rules.h"
#include "game/battle/abilities/raise_host.h"
#include "game/battle/battle_hosts.h"
#include "game/data/chroma_types.h"
#include "game/data/rune_record.h"
#include "game/numbers/number.h"
#include "game/state/records.h"
#include "game/ui/scene_paths.h"

namespace engine {
class Area2D;
class AnimationPlayer;
class ColorRect;
class Label;
class Node2D;
class Path2D;
class Timer;
}  // namespace engine

namespace game {

class DeckSender;
class Global;
class Tower;
class Unit;

class BossChallenge : public engine::Control, public SendHost, public RaiseHost, public FlashHost {
 public:
  static constexpr std::string_view kScenePath = scene_path::kBossChallenge;
  static constexpr std::string_view kGroup = "boss_challenge";

  // Named after its scene: "Boss_Challenge" or "Player_Dungeon".
  explicit BossChallenge(std::string name = "Boss_Challenge");

  // ---- Set by the match-making screen before a PVP fight joins the tree ----------------------
  std::optional<PvpDungeon> player_dungeon_params;  // the opponent's dungeon
  std::vector<std::int64_t> deck_enemy;
  engine::Variant units_enemy;             // the opponent's "units", still compressed
  engine::Variant available_equips_enemy;  // the opponent's "available_equips", still compressed
  RuneTable enemy_runes;                   // a fresh table with the opponent's forged runes
  std::optional<ChromaMap> enemy_colors;
  Number enemy_pvp_score = 0;
  OpponentInfo player_info;

  // ---- What the battle actors call ---------------------------------------------------------------
  void send_new_unit(std::int64_t unit_id) override;
  void add_new_unit(const CreepRecord& record, Unit* necro) override;
  void add_new_enemy_unit(const CreepRecord& record, Unit* necro) override;
  void player_flash(std::string_view flash) override;

  // ---- Read by tests and screens ----------------------------------------------------------------
  bool is_pvp() const { return pvp_; }
  engine::Path2D* player_lane() const { return player_lane_; }
  engine::Path2D* opponent_lane() const { return opponent_lane_; }
  engine::Node2D* slot(int n) const;
  engine::Area2D* opponent_boss_zone() const { return opponent_zone_; }
  engine::Area2D* player_boss_zone() const { return player_zone_; }
  engine::Area2D* reveal_zone() const { return reveal_zone_; }
  DeckSender* deck() const { return deck_; }
  engine::Control* lost() const { return lost_; }
  engine::Timer* exit_timer() const { return exit_timer_; }
  engine::Timer* spawn_timer() const { return spawn_timer_; }
  engine::Timer* transition_timer() const { return transition_timer_; }
  engine::Control* backdrop(std::string_view name) const;
  engine::AnimationPlayer* flash_player() const { return flash_player_; }
  const std::vector<arena::SendEntry>& opponent_sends() const { return sends_; }
  const CreepTable& data_units() const { return data_units_; }
  const std::vector<CreepEquipSlots>& equipments_enemy() const { return equipments_enemy_; }
  // The boss of the challenge, or nullptr once it has gone.
  Tower* boss() const;

  // 1 when this hit is critical, else 0: the player's rune 7015, whichever side's creep hits.
  int critical_damage_rune() const;

 protected:
  void ready() override;
  // Every physics step, so a fight ends at the same step at every time scale.
  void physics_process(double delta) override;

 private:
  void build_field(const arena::ArenaMap& map);
  void build_overlays();
  void open_boss_challenge(Global& g);
  void open_pvp(Global& g);
  void show_dungeon_decor(engine::Node2D& decor, std::int64_t level);
  void set_towers_boss(const PvpDungeon& parameter, int player, std::string_view team);
  void add_tower(std::int64_t index, std::string_view type, int slot, std::string_view team, std::int64_t level);
  void boss_frame(Global& g);
  void pvp_frame(Global& g);
  void spawn_opponent(Global& g);
  void show_result();
  void on_zone(engine::Area2D* area, std::string_view zone_team);
  void hit_boss(Unit& creep);
  void boss_dead(Global& g);
  void lose(Global& g);
  // Neither won, lost nor drawn yet: sends and raised bodies still join.
  bool fighting() const;
  // The opponent's team, runes, items and colours on one of its creeps (of creep id `id`).
  void dress_as_opponent(Unit& creep, std::int64_t id) const;
  bool check_if_blue_wins() const;
  bool check_if_red_wins() const;

  engine::Path2D* player_lane_ = nullptr;
  engine::Path2D* opponent_lane_ = nullptr;
  engine::Node2D* towers_ = nullptr;
  engine::Node2D* opponent_decor_ = nullptr;
  engine::Node2D* player_decor_ = nullptr;
  engine::Node2D* backdrops_ = nullptr;
  engine::Area2D* opponent_zone_ = nullptr;
  engine::Area2D* player_zone_ = nullptr;
  engine::Area2D* reveal_zone_ = nullptr;
  DeckSender* deck_ = nullptr;
  engine::Control* players_indicator_ = nullptr;
  engine::Label* player_name_ = nullptr;
  engine::Label* opponent_name_ = nullptr;
  engine::AnimationPlayer* indicator_player_ = nullptr;
  engine::ColorRect* skill_flash_ = nullptr;
  engine::AnimationPlayer* flash_player_ = nullptr;
  engine::Control* transition_ = nullptr;
  engine::Control* lost_ = nullptr;
  engine::Timer* spawn_timer_ = nullptr;
  engine::Timer* exit_timer_ = nullptr;
  engine::Timer* transition_timer_ = nullptr;

  bool pvp_ = false;
  bool ended_ = false;
  bool sends_built_ = false;
  bool transition_started_ = false;
  CreepTable data_units_;
  std::vector<EquipmentRecord> enemy_items_;
  std::vector<CreepEquipSlots> equipments_enemy_;
  std::vector<arena::SendEntry> sends_;
};

}  // namespace game
