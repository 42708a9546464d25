// A full campaign stage at rebirth speed: level_1_1 with its six towers, a hundred creeps sent one
// per frame at time scale 14 (one every fourteen physics steps) and run until the last has left.
// Reported: the time per physics step (the whole frame's work divided by its steps) and per stage.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/services/test_services.h"
#include "engine/ui/gui_router.h"
#include "game/battle/battle_hosts.h"
#include "game/battle/level_map_handler.h"
#include "game/battle/spawn.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/shell/game_scene.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace {

using namespace game;

constexpr int kCreeps = 100;
constexpr double kTimeScale = 14;
constexpr std::int64_t kKinds[] = {1, 2, 3, 12, 14};
constexpr std::int64_t kDungeonLevel = 6;  // towers that kill about half of the creeps

// The campaign level as far as its map needs one: it takes the arrivals.
class StageHost : public engine::Node, public MapHost {
 public:
  StageHost() : engine::Node("Main") { level_map = add_child_new<engine::Node>("LevelMap"); }
  void attack_boss(Number, bool, bool) override {}
  void creep_reach_end() override { ++arrivals; }
  engine::Node* level_map;
  int arrivals = 0;
};

struct Stage {
  Stage() {
    install_game(services.tree);
    engine::GuiRouter::install(services.tree);
    Global& state = global(services.tree);
    PlayData record;
    record.id = "bench-player";
    record.terms = true;
    save(services.tree).save_play_data(record);
    state.player_name = "Bench";
    state.currentLevel = kDungeonLevel;
    Game& game = open_game_scene(services.tree);
    services.step();
    state.game_state = std::string(Constants::IDLE);
    host = game.scenes()->add_child_new<StageHost>();
    auto made = services.tree.scenes().instance_as<LevelMapHandler>(LevelMapHandler::scene_path(1));
    map = host->level_map->add_child(std::move(made));
    services.step();
    services.tree.set_time_scale(kTimeScale);
  }

  // Sends one creep a frame until all are out, then steps until the map is empty; gives the steps.
  std::int64_t play() {
    std::int64_t steps = 0;
    int sent = 0;
    Global& state = global(services.tree);
    while (sent < kCreeps || !services.tree.nodes_in_group("Creeps").empty()) {
      if (sent < kCreeps) send_new_unit(*map->path(), state, kKinds[sent++ % std::size(kKinds)]);
      services.step();
      steps += services.tree.physics_steps_last_frame();
    }
    return steps;
  }

  engine::TestServices services;
  StageHost* host = nullptr;
  LevelMapHandler* map = nullptr;
};

void BM_FullStageAtRebirthSpeed(benchmark::State& run) {
  std::int64_t steps = 0, arrivals = 0;
  for (auto _ : run) {
    run.PauseTiming();
    auto stage = std::make_unique<Stage>();
    run.ResumeTiming();
    steps += stage->play();
    run.PauseTiming();
    arrivals += stage->host->arrivals;
    stage.reset();
    run.ResumeTiming();
  }
  run.counters["steps_per_stage"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
  run.counters["arrivals_per_stage"] = benchmark::Counter(double(arrivals), benchmark::Counter::kAvgIterations);
  run.counters["time_per_step"] =
      benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullStageAtRebirthSpeed)->Unit(benchmark::kMillisecond);

}  // namespace
