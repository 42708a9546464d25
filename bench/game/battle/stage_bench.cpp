// Full campaign stages at rebirth speed (time scale 14), timed per physics step (the whole frame's
// work divided by its steps) and per stage:
// - the map alone: level_1_1 with its six towers, a hundred creeps sent one a frame (one every
//   fourteen physics steps) and run until the last has left; and the same with four aura creeps and
//   a necromancer among the hundred, whose auras watch the creeps around them and whose raised bodies
//   join the stage;
// - the campaign level from its start to its result: a deck of four with 72 sends, auto-sent
//   during a rebirth, on level 10's first stage, where the towers take every creep.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/2d/path2d.h"
#include "engine/scene/scene_tree.h"
#include "game/battle/abilities/raise_host.h"
#include "game/battle/battle_hosts.h"
#include "game/battle/campaign_level.h"
#include "game/battle/level_map_handler.h"
#include "game/battle/spawn.h"
#include "game/battle/unit.h"
#include "bench/game/bench_game.h"
#include "game/state/constants.h"

namespace {

using namespace game;

constexpr int kCreeps = 100;
constexpr double kTimeScale = 14;
constexpr std::int64_t kKinds[] = {1, 2, 3, 12, 14};
constexpr std::int64_t kDungeonLevel = 6;  // towers that kill about half of the creeps
// With abilities: the four element auras and the necromancer, spread over the sends.
struct Special {
  int send;
  std::int64_t kind;
};
constexpr Special kSpecials[] = {{0, 4}, {10, 15}, {25, 6}, {50, 7}, {75, 11}};

std::int64_t kind_of_send(int send, bool abilities) {
  if (abilities)
    for (const Special& special : kSpecials)
      if (special.send == send) return special.kind;
  return kKinds[send % std::size(kKinds)];
}

// The campaign level as far as its map needs one: it takes the arrivals and the raised bodies.
class StageHost : public engine::Node, public MapHost, public RaiseHost {
 public:
  StageHost() : engine::Node("Main") {
    add_to_group("main");
    level_map = add_child_new<engine::Node>("LevelMap");
  }
  void attack_boss(Number, bool, bool) override {}
  void creep_reach_end() override { ++arrivals; }
  void add_new_unit(const CreepRecord& record, Unit* necro) override {
    auto body = std::make_unique<Unit>();
    body->unit_params = record;
    body->dead_body = true;
    body->necro = necro;
    path->add_child(std::move(body));
  }
  engine::Node* level_map;
  engine::Path2D* path = nullptr;
  int arrivals = 0;
};

// The shell of a known player, in the campaign's game state.
struct CampaignGame : BenchGame {
  CampaignGame() { state().game_state = std::string(Constants::IDLE); }
};

struct Stage : CampaignGame {
  Stage() {
    state().currentLevel = kDungeonLevel;
    // The map takes the hub's place, as a campaign stage does: the hub left open beneath it would set
    // the time scale back to 1 every frame.
    for (engine::Node* screen : game->scenes()->children()) screen->queue_free();
    host = game->scenes()->add_child_new<StageHost>();
    auto made = services.tree.scenes().instance_as<LevelMapHandler>(LevelMapHandler::scene_path(1));
    map = host->level_map->add_child(std::move(made));
    host->path = map->path();
    services.step();
    services.tree.set_time_scale(kTimeScale);
  }

  // Sends one creep a frame until all are out, then steps until the map is empty; gives the steps.
  std::int64_t play(bool abilities) {
    std::int64_t steps = 0;
    int sent = 0;
    while (sent < kCreeps || !services.tree.nodes_in_group("Creeps").empty()) {
      if (sent < kCreeps) send_new_unit(*map->path(), state(), kind_of_send(sent++, abilities));
      services.step();
      steps += services.tree.physics_steps_last_frame();
      ++frames;
    }
    return steps;
  }

  std::int64_t frames = 0;

  StageHost* host = nullptr;
  LevelMapHandler* map = nullptr;
};

void BM_FullStageAtRebirthSpeed(benchmark::State& run) {
  std::int64_t steps = 0, arrivals = 0, frames = 0;
  for (auto _ : run) {
    run.PauseTiming();
    auto stage = std::make_unique<Stage>();
    run.ResumeTiming();
    steps += stage->play(run.range(0) != 0);
    run.PauseTiming();
    arrivals += stage->host->arrivals;
    frames += stage->frames;
    stage.reset();
    run.ResumeTiming();
  }
  run.counters["steps_per_stage"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
  // 14 at rebirth speed: a screen that resets the time scale shows here.
  run.counters["steps_per_frame"] = double(steps) / double(std::max<std::int64_t>(frames, 1));
  run.counters["arrivals_per_stage"] = benchmark::Counter(double(arrivals), benchmark::Counter::kAvgIterations);
  run.counters["time_per_step"] =
      benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FullStageAtRebirthSpeed)->ArgName("abilities")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr std::int64_t kDeck[] = {1, 2, 3, 12};
constexpr std::int64_t kSendsPerCreep = 18;

struct CampaignStage : CampaignGame {
  CampaignStage() {
    state().currentLevel = 10;
    state().current_sub_level = 1;
    state().deck.assign(std::begin(kDeck), std::end(kDeck));
    for (std::int64_t id : kDeck) state().Units.find(id)->wave_total = kSendsPerCreep;
    state().reborn.is_active = true;  // time scale 14 and auto-send, up to a goal far away
    state().reborn.goal = 1000;
  }

  // From the stage start to its result; gives the steps.
  std::int64_t play() {
    game->new_map();
    std::int64_t steps = 0;
    for (;;) {
      services.step();
      steps += services.tree.physics_steps_last_frame();
      auto* stage = services.tree.first_in_group<Main>("main");
      if (!stage || stage->ended()) return steps;
    }
  }
};

void BM_CampaignStageFromStartToResult(benchmark::State& run) {
  std::int64_t steps = 0, sends = 0;
  for (auto _ : run) {
    run.PauseTiming();
    auto stage = std::make_unique<CampaignStage>();
    run.ResumeTiming();
    steps += stage->play();
    run.PauseTiming();
    sends += stage->state().total_died_creeps;  // every creep sent has left the stage by its end
    stage.reset();
    run.ResumeTiming();
  }
  run.counters["creeps_per_stage"] = benchmark::Counter(double(sends), benchmark::Counter::kAvgIterations);
  run.counters["steps_per_stage"] = benchmark::Counter(double(steps), benchmark::Counter::kAvgIterations);
  run.counters["time_per_step"] =
      benchmark::Counter(double(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CampaignStageFromStartToResult)->Unit(benchmark::kMillisecond);

}  // namespace
