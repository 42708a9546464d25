#pragma once
// A campaign battle as the game runs it: the shell (which turns shots into bullets), a stand-in for
// the campaign level that records what its map hands it, and a map from its data file under it.

#include <memory>
#include <string>
#include <vector>

#include "engine/2d/path2d.h"
#include "game/battle/battle_hosts.h"
#include "game/battle/level_map_handler.h"
#include "game/battle/spawn.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/shell/game_scene.h"
#include "game/boot/first_scenes.h"
#include "game/state/constants.h"
#include "game/state/save.h"
#include "tests/game/game_tree_fixture.h"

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

class BattleTest : public GameTreeTest {
 protected:
  BattleTest() {
    PlayData record;
    record.id = "player-1";
    record.terms = true;
    save(tree).save_play_data(record);
    state->player_name = "Tester";
    game = &open_game_scene(tree);
    step();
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

  Game* game = nullptr;
  RecordingMain* main = nullptr;
  LevelMapHandler* map_ = nullptr;
};

}  // namespace game
