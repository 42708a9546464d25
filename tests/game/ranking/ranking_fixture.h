#pragma once
// A leaderboard opened in a game tree whose back end answers from a script: the server's clock,
// then the board.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/scene_tree.h"
#include "engine/services/scripted_transport.h"
#include "engine/ui/box_container.h"
#include "game/ranking/leaderboard.h"
#include "game/ranking/rank_row.h"
#include "tests/game/game_tree_fixture.h"

namespace game {

inline constexpr std::int64_t kServerNow = 1'800'000'000'000;  // the server's clock, in ms
inline constexpr std::int64_t kMinute = 60'000;

// One ranking entry: a document body (JSON object text) stored at `updated_at`.
inline std::string ranking_entry(std::string_view document, std::int64_t updated_at = kServerNow,
                                 std::string_view extra = {}) {
  return R"({"updatedAt":)" + std::to_string(updated_at) + std::string(extra) + R"(,"data":)" + std::string(document) + "}";
}

inline std::string board_reply(std::initializer_list<std::string> entries) {
  std::string out = R"({"data":[)";
  for (const std::string& entry : entries) out += (out.back() == '[' ? "" : ",") + entry;
  return out + "]}";
}

class RankingTest : public GameTreeTest {
 protected:
  void answer_time(std::int64_t now = kServerNow) {
    services.http().on("getUnixTime", engine::ScriptedTransport::reply(
                                          200, R"({"time":)" + std::to_string(now) + R"(,"formatedDate":"2027-01-15T08:00:00Z"})"));
  }

  // Opens the board of that scene path under the root and lets the replies come in.
  RankingBoard& open_board(std::string_view path) {
    auto* board = static_cast<RankingBoard*>(tree.root()->add_child(tree.scenes().instance(path)));
    step(3);
    return *board;
  }

  RankingBoard& open_endless(const std::string& reply) {
    answer_time();
    services.http().on("getRank", engine::ScriptedTransport::reply(200, reply));
    return open_board(Raking::kScenePath);
  }

  static RankRow& row(const RankingBoard& board, std::size_t index) {
    return *static_cast<RankRow*>(board.list()->get_child(index));
  }
};

}  // namespace game
