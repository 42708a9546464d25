#pragma once
// A campaign battle as the game runs it: the shell (which turns shots into bullets), a stand-in for
// the campaign level that records what its map hands it, and a map from its data file under it.

#include <memory>
#include <string>
#include <vector>

#include "engine/2d/path2d.h"
#include "engine/ui/label.h"
#include "game/battle/battle_hosts.h"
#include "game/battle/damage_display.h"
#include "game/battle/level_map_handler.h"
#include "game/battle/spawn.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/state/constants.h"
#include "tests/game/shell/shell_fixture.h"

namespace game {

// What the map hands the campaign level.
class RecordingMain : public engine::Node, public MapHost {
 public:
  RecordingMain() : engine::Node("Main") { level_map = add_child_new<engine::Node>("LevelMap"); }

  struct BossHit {
    Number damage;
    bool is_critical;
    bool is_poison;
  };
  void attack_boss(Number damage, bool is_critical, bool is_poison) override {
    boss_hits.push_back({damage, is_critical, is_poison});
  }
  void creep_reach_end() override { ++arrivals; }

  engine::Node* level_map;
  std::vector<BossHit> boss_hits;
  int arrivals = 0;
};

class BattleTest : public ShellTest {
 protected:
  BattleTest() {
    open_game();
    state->game_state = std::string(Constants::IDLE);
  }

  // The map of `stage` under a fresh campaign level stand-in, at dungeon level `level`.
  LevelMapHandler& open_map(int stage = 1, std::int64_t level = 1) {
    state->currentLevel = level;
    main = game->scenes()->add_child_new<RecordingMain>();
    auto map = tree.scenes().instance_as<LevelMapHandler>(std::string(LevelMapHandler::kScenePathPrefix) +
                                                          std::to_string(stage));
    EXPECT_TRUE(map);
    map_ = main->level_map->add_child(std::move(map));
    return *map_;
  }

  Unit* send(std::int64_t id = 1) { return send_new_unit(*map_->path(), *state, id); }

  std::vector<Tower*> towers() const {
    std::vector<Tower*> out;
    for (engine::Node* node : tree.nodes_in_group("towers")) out.push_back(dynamic_cast<Tower*>(node));
    return out;
  }

  // A creep of `id` made from the player's record but not yet on a path.
  std::unique_ptr<Unit> creep_of(std::int64_t id) {
    auto creep = std::make_unique<Unit>();
    creep->unit_params = *state->Units.find(id);
    return creep;
  }

  // Runs `seconds` of game time in frames of 1/60 s at `scale`.
  void run_game_time(double seconds, double scale) {
    tree.set_time_scale(scale);
    const int frames = static_cast<int>(seconds * 60 / scale + 0.5);
    step(frames);
  }

  RecordingMain* main = nullptr;
  LevelMapHandler* map_ = nullptr;
};

// Creeps put on a long straight road under the shell, with the node their bodies fall into.
class CreepsOnARoadTest : public BattleTest {
 protected:
  CreepsOnARoadTest() {
    path = game->scenes()->add_child_new<engine::Path2D>("Path", std::vector<engine::Vector2>{{10, 500}, {9000, 500}});
    corpses = game->scenes()->add_child_new<engine::Node>("Corpses");
    corpses->add_to_group("dead_bodies_node");
  }

  Unit* put(std::unique_ptr<Unit> creep) { return path->add_child(std::move(creep)); }
  Unit* put(std::int64_t id, double offset = 0) {
    auto creep = creep_of(id);
    creep->set_offset(offset);
    return put(std::move(creep));
  }

  // The texts of the damage numbers over a creep, oldest first.
  static std::vector<std::string> numbers(const Unit& creep) {
    std::vector<std::string> out;
    for (engine::Node* node : creep.damage_holder()->children())
      if (auto* number = dynamic_cast<DamageDisplay*>(node)) out.push_back(number->label()->text);
    return out;
  }

  engine::Path2D* path = nullptr;
  engine::Node* corpses = nullptr;
};

}  // namespace game
