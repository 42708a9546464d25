#pragma once
// The arena as the game opens it: the shell with its hub, a boss chosen by the hub's start_boss
// and the fight added to the hub the way the boss intro adds it; or a PVP fight with an opponent's
// document fields, added to the shell's screen holder.

#include <memory>
#include <string>
#include <vector>

#include "engine/2d/path2d.h"
#include "engine/core/variant.h"
#include "game/arena/boss_challenge.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/modes/game_modes.h"
#include "game/state/document_forms.h"
#include "game/state/utils.h"
#include "tests/game/battle/battle_fixture.h"

namespace game {

class ArenaTest : public BattleTest {
 protected:
  GameModes* hub() const {
    for (engine::Node* child : game->scenes()->children())
      if (auto* found = dynamic_cast<GameModes*>(child); found && !found->is_queued_for_deletion()) return found;
    return nullptr;
  }

  // Starts the boss of `key` from the hub and opens the fight inside the hub.
  BossChallenge* open_boss(std::string_view key = "manhammer", bool shadow = false) {
    GameModes* modes = hub();
    EXPECT_TRUE(modes);
    if (!modes || !modes->start_boss(key, shadow)) return nullptr;
    auto fight = tree.scenes().instance_as<BossChallenge>(std::string(scene_path::kBossChallenge));
    EXPECT_TRUE(fight);
    arena = modes->add_child(std::move(fight));
    return arena;
  }

  // An opponent document's "units": every creep of the catalogue, those of `deck` on the deck at
  // creep level `level`.
  static engine::Variant units_document(const std::vector<std::int64_t>& deck, std::int64_t level = 1) {
    CreepTable fresh = Utils::uncompress_units(engine::Variant());
    engine::VariantArray units;
    for (CreepRecord& creep : fresh) {
      creep.own = true;
      creep.is_on_deck = std::find(deck.begin(), deck.end(), creep.id) != deck.end();
      if (creep.is_on_deck && level > 1) creep.level = encrypt(level);
      units.push_back(CompressedUnit::of(creep).to_variant());
    }
    return engine::Variant(std::move(units));
  }

  // A PVP fight against an opponent with `deck`, in the shell's screen holder.
  BossChallenge* open_pvp(const std::vector<std::int64_t>& deck, std::vector<std::int64_t> own_deck = {1}) {
    state->deck = std::move(own_deck);
    state->game_state = std::string(Constants::PLAYER_DUNGEON);
    auto fight = tree.scenes().instance_as<BossChallenge>(std::string(scene_path::kPlayerDungeon));
    EXPECT_TRUE(fight);
    fight->player_dungeon_params = PvpDungeon{};
    fight->deck_enemy = deck;
    fight->units_enemy = units_document(deck);
    fight->enemy_pvp_score = 640;
    fight->player_info = {"Rival", "rival-1", 640, "manhammer"};
    prepare(*fight);
    arena = game->scenes()->add_child(std::move(fight));
    return arena;
  }

  // A hook to change the fight's fields before it joins.
  virtual void prepare(BossChallenge&) {}

  std::vector<Tower*> bosses() const {
    std::vector<Tower*> out;
    for (engine::Node* node : tree.nodes_in_group("boss")) out.push_back(dynamic_cast<Tower*>(node));
    return out;
  }
  Tower* boss_of_team(std::string_view team) const {
    for (Tower* tower : bosses())
      if (tower->get_color_boss() == team) return tower;
    return nullptr;
  }

  std::vector<Unit*> creeps_on(engine::Path2D* lane) const {
    std::vector<Unit*> out;
    if (!lane) return out;
    for (engine::Node* child : lane->children())
      if (auto* creep = dynamic_cast<Unit*>(child); creep && !creep->is_queued_for_deletion()) out.push_back(creep);
    return out;
  }

  // A creep of the player's record of `id`, with its figures replaced, put on the player's lane
  // `before_end` pixels before the lane's end.
  Unit* walk_to_boss(std::int64_t id, std::int64_t attack, double before_end = 90) {
    auto creep = std::make_unique<Unit>();
    creep->unit_params = *state->Units.find(id);
    creep->unit_params.stats.attack = attack;
    creep->unit_params.stats.health = 1000000000;
    Unit* walking = arena->player_lane()->add_child(std::move(creep));
    walking->set_offset(arena->player_lane()->length() - before_end);
    return walking;
  }

  template <class T>
  T* in_hub() const {
    GameModes* modes = hub();
    if (!modes) return nullptr;
    for (engine::Node* child : modes->children())
      if (auto* found = dynamic_cast<T*>(child); found && !found->is_queued_for_deletion()) return found;
    return nullptr;
  }

  BossChallenge* arena = nullptr;
};

}  // namespace game
