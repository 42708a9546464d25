// Opening one lucky box as a press does: the play-data file written as it was, the draw with every
// prize credited, then the local save (backup and play data). For a new player and for one who owns
// every creep and 300 items, whose files are the largest a box writes.

#include <benchmark/benchmark.h>

#include "engine/services/test_services.h"
#include "game/rewards/box_opening.h"
#include "game/rewards/prize_draw.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace {

using namespace game;

struct Player {
  explicit Player(bool late_game) {
    install_singletons(services.tree);
    Global& state = global(services.tree);
    if (late_game) {
      state.currentLevel = 4321;
      for (CreepRecord& creep : state.Units) creep.own = true;
      for (const EquipmentTable* table : {&state.sword_equipments, &state.shield_equipments})
        for (const EquipmentRecord& row : *table)
          if (state.available_equips.size() < 300) state.available_equips.push_back(row);
    }
    PlayData record;
    record.id = "box-opener";
    record.data = state.prepare_data_to_update();
    save(services.tree).save_play_data(record);
  }
  engine::TestServices services;
};

void BM_OpenLegendaryBox(benchmark::State& run) {
  Player player(run.range(0) != 0);
  for (auto _ : run) benchmark::DoNotOptimize(open_lucky_box(player.services.tree, "legendary", true));
}
BENCHMARK(BM_OpenLegendaryBox)->Arg(0)->Arg(1)->ArgName("late_game")->Unit(benchmark::kMillisecond);

// The draw alone, without the files: what the box itself costs.
void BM_DrawLegendaryPrizes(benchmark::State& run) {
  Player player(run.range(0) != 0);
  Global& state = global(player.services.tree);
  const Utils& sounds = utils(player.services.tree);
  for (auto _ : run) benchmark::DoNotOptimize(draw_prizes(state, sounds, "legendary"));
}
BENCHMARK(BM_DrawLegendaryPrizes)->Arg(0)->Arg(1)->ArgName("late_game")->Unit(benchmark::kMicrosecond);

}  // namespace
