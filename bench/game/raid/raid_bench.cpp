// A steady dragon raid at time scale 1: about a hundred creeps on the road, the dragon firing every
// 0.16 s, the shell turning its shots into bullets. Timed per frame (one physics step each), with
// the road topped up to a hundred creeps before each frame, as the spawn loop and raised bodies
// would keep it on a long raid.

#include <benchmark/benchmark.h>

#include "engine/2d/path2d.h"
#include "engine/scene/scene_tree.h"
#include "bench/game/bench_game.h"
#include "game/battle/spawn.h"
#include "game/raid/dragon_raid.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace {

using namespace game;

constexpr std::size_t kCreeps = 100;
constexpr int kFramesPerIteration = 60;
constexpr std::int64_t kDeck[] = {1, 2, 3, 9};

struct SteadyRaid : BenchGame {
  SteadyRaid() {
    state().deck.assign(std::begin(kDeck), std::end(kDeck));
    raid = game->scenes()->add_child(services.tree.scenes().instance_as<DragonRaid>(std::string(DragonRaid::kScenePath)));
    // Past the dragon's arrival, with the road filled.
    for (int frame = 0; frame < 600; ++frame) frame_step();
  }

  void frame_step() {
    Global& g = global(services.tree);
    std::size_t alive = services.tree.nodes_in_group("Creeps").size();
    for (std::size_t i = alive; i < kCreeps; ++i) send_new_unit(*raid->path(), g, kDeck[i % std::size(kDeck)]);
    services.step();
  }

  DragonRaid* raid = nullptr;
};

void BM_SteadyRaidFrame(benchmark::State& run) {
  SteadyRaid raid;
  std::int64_t frames = 0, creeps = 0;
  for (auto _ : run) {
    for (int i = 0; i < kFramesPerIteration; ++i) {
      raid.frame_step();
      creeps += static_cast<std::int64_t>(raid.services.tree.nodes_in_group("Creeps").size());
    }
    frames += kFramesPerIteration;
  }
  run.counters["creeps_per_frame"] = benchmark::Counter(double(creeps) / double(frames));
  run.counters["time_per_frame"] =
      benchmark::Counter(double(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SteadyRaidFrame)->Unit(benchmark::kMillisecond);

}  // namespace
