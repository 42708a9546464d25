// One frame of the PVP arena at its busiest: forty creeps walking each lane past the ten towers of
// the two dungeons (a boss and four element towers each), every tower aiming at the creeps of its
// side and the shell turning their shots into bullets. Timed per frame of 1/60 s over a second of
// the fight; the creeps are too tough to fall and start far enough from the bosses to stay on the
// field for that second.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/2d/path2d.h"
#include "engine/scene/scene_tree.h"
#include "bench/game/bench_game.h"
#include "game/arena/boss_challenge.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace {

using namespace game;

constexpr int kCreepsPerLane = 40;
constexpr int kFramesTimed = 60;
constexpr std::int64_t kKinds[] = {1, 2, 3, 12, 14};
constexpr double kFieldShare = 0.6;  // the creeps stand on the first 60 % of each lane

// A PVP fight in the game's shell, with both lanes filled.
struct Fight : BenchGame {
  Fight() {
    Global& g = state();
    g.deck = {};
    g.game_state = std::string(Constants::PLAYER_DUNGEON);
    auto made = services.tree.scenes().instance_as<BossChallenge>(std::string(scene_path::kPlayerDungeon));
    made->player_dungeon_params = PvpDungeon{};
    for (std::size_t i = 0; i < made->player_dungeon_params->towers.size(); ++i)
      made->player_dungeon_params->towers.values[i] = {1, i % 2 ? "fire" : "water"};
    made->units_enemy = Utils::compress_units(g.Units);
    arena = game->scenes()->add_child(std::move(made));
    for (engine::Node* node : services.tree.nodes_in_group("towers"))
      static_cast<Tower*>(node)->shoot.connect([this](const TowerShot&) { ++shots; });
    fill(*arena->player_lane(), Constants::BLUE);
    fill(*arena->opponent_lane(), Constants::RED);
  }

  void fill(engine::Path2D& lane, std::string_view team) {
    const Global& g = global(services.tree);
    for (int i = 0; i < kCreepsPerLane; ++i) {
      auto creep = std::make_unique<Unit>();
      creep->unit_params = *g.Units.find(kKinds[i % std::size(kKinds)]);
      creep->unit_params.stats.health = 1000000000;
      creep->team = std::string(team);
      Unit* walking = lane.add_child(std::move(creep));
      walking->set_offset(lane.length() * kFieldShare * i / kCreepsPerLane);
    }
  }

  BossChallenge* arena = nullptr;
  std::int64_t shots = 0;
};

void BM_PvpArenaFrame(benchmark::State& run) {
  std::int64_t frames = 0, creeps = 0, shots = 0;
  for (auto _ : run) {
    run.PauseTiming();
    auto fight = std::make_unique<Fight>();
    fight->services.step();  // the creeps and towers start up outside the timing
    run.ResumeTiming();
    fight->services.step(kFramesTimed);
    frames += kFramesTimed;
    run.PauseTiming();
    creeps += std::int64_t(fight->services.tree.nodes_in_group("Creeps").size());
    shots += fight->shots;
    fight.reset();
    run.ResumeTiming();
  }
  run.counters["time_per_frame"] =
      benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  run.counters["creeps_left"] = benchmark::Counter(double(creeps), benchmark::Counter::kAvgIterations);
  run.counters["shots_per_second"] = benchmark::Counter(double(shots), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PvpArenaFrame)->Unit(benchmark::kMillisecond);

}  // namespace
