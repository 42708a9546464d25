// A leaderboard of 50 late-game players, each entry carrying a stored document of about 50 KB: the
// time from opening the board to the end of the first frame that shows its rows (the replies
// parsed, the rows built and laid out). The back end answers at once from a script.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/json.h"
#include "engine/services/scripted_transport.h"
#include "engine/services/test_services.h"
#include "engine/ui/box_container.h"
#include "engine/ui/gui_router.h"
#include "game/boot/install_game.h"
#include "game/data/chromas_data.h"
#include "game/ranking/leaderboard.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace {

using namespace game;

constexpr int kPlayers = 50;
constexpr std::size_t kDocumentBytes = 50 * 1024;

// A late-game document: every creep owned, items, runes and colours, filled up to about 50 KB.
std::string late_game_document(engine::SceneTree& tree) {
  Global& state = global(tree);
  state.player_name = "Ranked";
  for (CreepRecord& creep : state.Units) {
    creep.own = true;
    creep.level = encrypt(1500 + creep.id);
    creep.rank = encrypt(12);
    creep.sword = 2000 + creep.id;
  }
  for (const EquipmentTable* table : {&state.sword_equipments, &state.shield_equipments, &state.boots_equipments,
                                      &state.accessory_equipments}) {
    for (const EquipmentRecord& row : *table) {
      EquipmentRecord item = row;
      item.level = encrypt(250);
      item.reforged = encrypt(4);
      item.equipped = item.id <= 2045;
      state.available_equips.push_back(std::move(item));
    }
  }
  for (auto& [creep, colours] : chromas_data(tree).get_data())
    for (auto& [colour, colour_state] : colours) colour_state.own = true;
  engine::Variant document = state.prepare_data_to_update();
  std::string text = engine::print_json(document);
  // Pad with names a real document would carry (read messages) until it weighs what we want.
  engine::VariantArray read;
  while (text.size() < kDocumentBytes) {
    read.push_back(engine::Variant("message-" + std::to_string(read.size())));
    document.as_dictionary().set("messages_read", engine::Variant(read));
    if (read.size() % 200 == 0) text = engine::print_json(document);
  }
  return engine::print_json(document);
}

void BM_LeaderboardFirstFrameWithRows(benchmark::State& bench) {
  engine::TestServices services;
  install_game(services.tree);
  engine::GuiRouter::install(services.tree);
  const std::string document = late_game_document(services.tree);
  std::string reply = R"({"data":[)";
  for (int i = 0; i < kPlayers; ++i) {
    if (i) reply += ",";
    reply += R"({"updatedAt":1800000000000,"level":)" + std::to_string(900 - i) + R"(,"sublevel":3,"data":)" + document + "}";
  }
  reply += "]}";
  services.http().on("getUnixTime", engine::ScriptedTransport::reply(200, R"({"time":1800000000000})"));
  services.http().on("getRank", engine::ScriptedTransport::reply(200, reply));

  for (auto _ : bench) {
    auto* board = static_cast<RankingBoard*>(services.tree.root()->add_child(services.tree.scenes().instance(Raking::kScenePath)));
    while (board->list()->child_count() == 0) services.step();
    services.step();  // the first frame that lays the rows out
    bench.PauseTiming();
    if (board->list()->child_count() != kPlayers) bench.SkipWithError("the board is not full");
    board->queue_free();
    services.step();
    bench.ResumeTiming();
  }
  bench.counters["document_kb"] = static_cast<double>(document.size()) / 1024;
  bench.counters["reply_mb"] = static_cast<double>(reply.size()) / (1024 * 1024);
}
BENCHMARK(BM_LeaderboardFirstFrameWithRows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
