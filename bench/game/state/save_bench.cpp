// The local save of a late-game player: every creep owned and levelled, 300 items, every rune.

#include <benchmark/benchmark.h>

#include "engine/core/json.h"
#include "engine/services/test_services.h"
#include "game/data/chromas_data.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace {

using namespace game;

// Builds one heavy player state and times the stages of its save separately: making the document,
// making and printing it, writing the files, and reading the document back. Each benchmark
// constructs its own LateGame before the loop, so the filling is not timed. The constructor fills
// the state first and takes the document from it afterwards, since the document holds only what
// the state has by then.
struct LateGame {
  LateGame() {
    install_singletons(services.tree);
    Global& state = global(services.tree);
    state.currentLevel = 4321;
    state.reborn.quantity = 6;
    for (CreepRecord& creep : state.Units) {
      creep.own = true;
      // Creep 3, for example, gets level 1503 and sword id 2003; the level goes in through
      // encrypt, the id as it is.
      creep.level = encrypt(1500 + creep.id);
      creep.rank = encrypt(12);
      creep.quantity = encrypt(40);
      creep.sword = 2000 + creep.id;
    }
    std::vector<EquipmentRecord> items;
    for (const EquipmentTable* table : {&state.sword_equipments, &state.shield_equipments, &state.boots_equipments,
                                        &state.accessory_equipments}) {
      for (const EquipmentRecord& row : *table) {
        // Leaves only the inner loop; any later table is still entered but stops at its first row,
        // so the total stays at 300.
        if (items.size() == 300) break;
        EquipmentRecord item = row;
        item.level = encrypt(250);
        item.reforged = encrypt(4);
        items.push_back(std::move(item));
      }
    }
    state.available_equips = std::move(items);
    for (RuneRecord& rune : state.runes) {
      rune.created = true;
      rune.level = encrypt(100);
    }
    for (auto& [creep, colours] : chromas_data(services.tree).get_data())
      for (auto& [colour, colour_state] : colours) colour_state.own = true;
    PlayData record;
    record.id = "late-game-player";
    record.data = state.prepare_data_to_update();
    save(services.tree).save_play_data(record);
    // One whole save up front, so the first timed one already finds the files of an earlier save.
    utils(services.tree).save();
  }
  engine::TestServices services;
};

void BM_PrepareDocument(benchmark::State& run) {
  LateGame game;
  Global& state = global(game.services.tree);
  for (auto _ : run) benchmark::DoNotOptimize(state.prepare_data_to_update());
}
BENCHMARK(BM_PrepareDocument)->Unit(benchmark::kMicrosecond);

void BM_DocumentAsJson(benchmark::State& run) {
  LateGame game;
  Global& state = global(game.services.tree);
  // The document is made anew on each pass; subtract BM_PrepareDocument's time to get the printing
  // alone.
  for (auto _ : run) benchmark::DoNotOptimize(engine::print_json(state.prepare_data_to_update()));
}
BENCHMARK(BM_DocumentAsJson)->Unit(benchmark::kMicrosecond);

// Both files written, as every local save does: backup check and refresh, then the play data.
void BM_LocalSave(benchmark::State& run) {
  LateGame game;
  Utils& helpers = utils(game.services.tree);
  for (auto _ : run) benchmark::DoNotOptimize(helpers.save());
}
BENCHMARK(BM_LocalSave)->Unit(benchmark::kMicrosecond);

void BM_ReadDocument(benchmark::State& run) {
  LateGame game;
  Global& state = global(game.services.tree);
  engine::Dictionary reply;
  reply.set("first_login", false);
  reply.set("data", state.prepare_data_to_update());
  // The reply is built once from this same state, so every pass reads identical data back over it.
  for (auto _ : run) state.read_and_update_global_variables(reply, true);
}
BENCHMARK(BM_ReadDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
