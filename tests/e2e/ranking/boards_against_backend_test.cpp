// The three leaderboards against the real local back end: seeded players come back in the order
// the back end ranks them, with the own row marked, and no board reply carries another player's
// id or private keys.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/color_rect.h"
#include "game/ranking/leaderboard.h"
#include "game/ranking/rank_row.h"
#include "game/state/backend_call.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/e2e/support/game_run.h"

namespace game {
namespace {

// The numbers are chosen so that each board ranks the four players differently. A board that
// sorted by another board's value would fail.
struct Seeded {
  std::string id, name;
  int level, sublevel, reborn, pvp, raid;
};
// Endless order: rebirths first, then level and stage. PVP and raid orders differ from it.
const Seeded kPlayers[] = {
    {"e2e-rank-id-ann", "Ann", 120, 3, 1, 900, 50},
    {"e2e-rank-id-bo", "Bo", 90, 5, 0, 1515, 999},
    {"e2e-rank-id-me", "Viewer", 30, 1, 0, 100, 3000},
    {"e2e-rank-id-cy", "Cy", 120, 4, 0, 2400, 10},
};
// Put into every private value of a seeded document, so that one search of a reply finds a leak of
// any of them.
constexpr std::string_view kSecret = "e2e-private-marker";

// Builds the JSON by joining text, with nothing escaped: names and ids must not contain quotes or
// backslashes. The id goes in under both id and uuid, so a board that copied either key would give
// it away.
std::string document_of(const Seeded& p) {
  const std::string secret(kSecret);
  return R"({"data":{"player_name":")" + p.name + R"(","level":{"level":)" + std::to_string(p.level) +
         R"(,"sublevel":)" + std::to_string(p.sublevel) + R"(,"last_sub_level":0},"reborn":{"quantity":)" +
         std::to_string(p.reborn) + R"(},"pvpScore":)" + std::to_string(p.pvp) +
         R"(,"dragon_raid":{"high_score":)" + std::to_string(p.raid) + R"(},"country_code":"br","deck":[1,2],)" +
         R"("email":")" + secret + R"(@example.com","idToken":")" + secret + R"(","refreshToken":")" + secret +
         R"(","promo_code_taken":[")" + secret + R"("],"messages_read":[")" + secret +
         R"("],"player_resources":{"gems":")" + secret + R"("},"id":")" + p.id + R"(","uuid":")" + p.id + R"("}})";
}

// Seeds all players before each test and then makes the game itself one of them, so the viewer's
// row comes from the server like the others.
class BoardsAgainstBackend : public e2e::GameAgainstBackend {
 protected:
  BoardsAgainstBackend() {
    for (const Seeded& player : kPlayers) {
      std::optional<engine::HttpResponse> saved =
          run.call(backend::describe(&tree, "updateUserInfo", {{"userId", player.id}}), document_of(player));
      // EXPECT, because the ASSERT macros return from the function and cannot be used in a
      // constructor.
      EXPECT_TRUE(saved && saved->response_code == 200) << player.name;
    }
    run.store_returning_player("e2e-rank-id-me", "Viewer");
    global(tree).player_name = "Viewer";
  }

  // The board of that path opened in the game, once its rows are in.
  RankingBoard* open_board(std::string_view path) {
    // The cast is unchecked: the path must name a scene whose root is a RankingBoard.
    auto* board = static_cast<RankingBoard*>(tree.root()->add_child(tree.scenes().instance(path)));
    // A message ends the wait as well as rows do, so a board without rows is returned too and the
    // caller has to look at message(). Null means that neither came in time.
    if (!run.run_until([&] { return board->list()->child_count() > 0 || board->message()->visible; })) return nullptr;
    return board;
  }

  // Reads the rows in child order, which is the order shown; every child of the list must be a
  // RankRow.
  std::vector<std::string> names(const RankingBoard& board) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < board.list()->child_count(); ++i)
      out.push_back(static_cast<const RankRow*>(board.list()->get_child(i))->name_label()->text);
    return out;
  }
};

TEST_F(BoardsAgainstBackend, EachBoardListsTheSeededPlayersInItsOrder) {
  struct Case { std::string_view path; std::vector<std::string> order, values; };
  for (const Case& c : {
           // Ann's one rebirth puts her 120 - 3 above Cy's 120 - 4, and Cy's level 120 beats Bo's
           // 90. In the PVP values 1515 is cut to 1.51K, not rounded up, and 900 stays as it is
           // because it is below 1000.
           Case{Raking::kScenePath, {"Ann", "Cy", "Bo", "Viewer"}, {"120 - 3", "120 - 4", "90 - 5", "30 - 1"}},
           Case{PVPRanking::kScenePath, {"Cy", "Bo", "Ann", "Viewer"}, {"2.40K", "1.51K", "900", "100"}},
           Case{DragonRaidRaking::kScenePath, {"Viewer", "Bo", "Ann", "Cy"}, {"3.00K", "999", "50", "10"}},
       }) {
    RankingBoard* board = open_board(c.path);
    ASSERT_NE(board, nullptr) << c.path;
    EXPECT_FALSE(board->message()->visible) << c.path;
    EXPECT_EQ(names(*board), c.order) << c.path;
    for (std::size_t i = 0; i < board->list()->child_count(); ++i) {
      const auto& row = *static_cast<const RankRow*>(board->list()->get_child(i));
      EXPECT_EQ(row.value_label()->text, c.values[i]) << c.path << " " << i;
      // Every seeded player saved just now: online by the server's clock.
      EXPECT_TRUE(row.online_mark()->visible) << c.path << " " << i;
      // Compared for every row, so the mark has to be on the viewer's row and off on the other
      // three.
      EXPECT_EQ(row.self_mark()->visible, row.name_label()->text == "Viewer") << c.path << " " << i;
    }
    // The step lets the queued removal happen before the next board is opened.
    board->queue_free();
    services.step();
  }
}

TEST_F(BoardsAgainstBackend, NoBoardReplyCarriesAnIdOrAPrivateKey) {
  for (std::string_view function : {"getRank", "getPVPRank", "getDragonRank"}) {
    std::optional<engine::HttpResponse> answered = run.call(backend::describe(&tree, function), {}, engine::HttpMethod::Get);
    ASSERT_TRUE(answered && answered->response_code == 200) << function;
    const engine::HttpResponse& reply = *answered;
    // Shows that the reply really lists players. Without it an empty board would pass all the
    // searches below.
    EXPECT_NE(reply.body.find("\"Ann\""), std::string::npos) << function;
    // The four ids share this prefix, so one search covers them, the viewer's own included.
    EXPECT_EQ(reply.body.find("e2e-rank-id"), std::string::npos) << function << ": a player's id";
    EXPECT_EQ(reply.body.find(kSecret), std::string::npos) << function << ": a private key's value";
    // The keys are searched for as well as the values, since a key with a blanked value would
    // escape the marker. The quotes on both sides make "id" match only a whole string, not a part
    // of a longer key.
    for (std::string_view key : {"\"email\"", "\"idToken\"", "\"refreshToken\"", "\"uuid\"", "\"id\"", "\"userId\"",
                                 "\"player_resources\"", "\"promo_code_taken\"", "\"messages_read\""}) {
      EXPECT_EQ(reply.body.find(key), std::string::npos) << function << ": " << key;
    }
  }
}

}  // namespace
}  // namespace game
