// The three leaderboards filled from the back end: medals, places, each board's value, the online
// mark by the server's clock, the own row, and the board that could not be had.

#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_testing.h"
#include "game/modes/game_modes.h"
#include "game/pvp/pvp_select_screen.h"
#include "game/ranking/player_details.h"
#include "tests/game/drawn_layout.h"
#include "tests/game/ranking/ranking_fixture.h"

namespace game {
namespace {

using engine::ScriptedTransport;

// Opens the leaderboards against scripted replies and reads back what their rows, marks and
// message show. A test scripts the clock call and the board call, opens the board, and by the time
// the opening steps have run both replies have been handled, so the checks can read the rows at
// once. The clock comes first, and the board is not asked for if it fails. Tests that open several
// boards in a loop free each one and step before the next, so that no earlier board is left in the
// tree. The last two tests reach the boards through the buttons of the screens that open them.
TEST_F(RankingTest, MedalsOnTheFirstThreeRowsAndPlacesAfter) {
  RankingBoard& board = open_endless(board_reply({
      ranking_entry(R"({"player_name":"Ann","reborn":{"quantity":3}})", kServerNow, R"(,"level":120,"sublevel":3)"),
      ranking_entry(R"({"player_name":"Bo"})", kServerNow, R"(,"level":90,"sublevel":5)"),
      ranking_entry(R"({"player_name":"Cy"})", kServerNow, R"(,"level":80,"sublevel":1)"),
      ranking_entry(R"({"player_name":"Di"})", kServerNow, R"(,"level":70,"sublevel":2)"),
      ranking_entry(R"({"player_name":"Ed"})", kServerNow, R"(,"level":60,"sublevel":4)"),
  }));
  // Asserted rather than expected, because row() dereferences the child at an index without
  // checking that it is there.
  ASSERT_EQ(board.list()->child_count(), 5u);
  struct Expected { std::string_view name, medal, position; engine::Color colour; };
  // The colour of a row without a medal is read from the fifth row itself, so the table fixes no
  // value for it. What it proves is that the fourth row shares that colour and that the value
  // labels match the name labels.
  const engine::Color plain = row(board, 4).name_label()->font_color;
  const Expected expected[] = {
      {"Ann", "Sprites/UI/Ranking/icon_rank_gd.png", "", {1, 0.843, 0, 1}},
      {"Bo", "Sprites/UI/Ranking/icon_rank_sv.png", "", {0.753, 0.753, 0.753, 1}},
      {"Cy", "Sprites/UI/Ranking/icon_rank_bz.png", "", {0.957, 0.643, 0.376, 1}},
      {"Di", "", "4", plain},
      {"Ed", "", "5", plain},
  };
  for (std::size_t i = 0; i < 5; ++i) {
    RankRow& shown = row(board, i);
    EXPECT_EQ(shown.name_label()->text, expected[i].name);
    // An empty medal path in the table means the row must show its place as a plain number
    // instead, so exactly one of the two is visible in each row.
    EXPECT_EQ(shown.medal()->visible, !expected[i].medal.empty()) << i;
    EXPECT_EQ(shown.position_label()->visible, expected[i].medal.empty()) << i;
    if (shown.medal()->visible) {
      EXPECT_EQ(shown.medal()->texture, expected[i].medal);
      // The place stands on the medal, dark on its light metal.
      EXPECT_TRUE(shown.medal_place()->is_visible_in_tree()) << i;
      // The place is the row's index plus one: index 0 stands first and reads "1".
      EXPECT_EQ(shown.medal_place()->text, std::to_string(i + 1));
      EXPECT_GE(drawn::contrast(shown.medal_place()->font_color, expected[i].colour), 4.5) << i;
    } else {
      EXPECT_EQ(shown.position_label()->text, expected[i].position);
    }
    EXPECT_EQ(shown.name_label()->font_color, expected[i].colour) << i;
    EXPECT_EQ(shown.value_label()->font_color, expected[i].colour) << i;
  }
  // Level and sublevel stand beside "data" in the entry, not inside the document, which is why
  // they go through the third argument of ranking_entry. Level 120 and sublevel 3 read "120 - 3".
  EXPECT_EQ(row(board, 0).value_label()->text, "120 - 3");
  // Rebirths come from inside the document, under reborn.quantity.
  EXPECT_EQ(row(board, 0).reborn_label()->text, "3");
  EXPECT_EQ(row(board, 1).reborn_label()->text, "0") << "a document without rebirths";
  // A filled board has dropped its loading sign, shows its column heading and has no message.
  EXPECT_FALSE(board.loading()->visible);
  EXPECT_TRUE(board.column_header()->visible);
  EXPECT_FALSE(board.message()->visible);
}

TEST_F(RankingTest, EachBoardAsksItsOwnCallAfterTheClockAndShowsItsValue) {
  // The value column differs by board. 1515 points read "1.51K" and not "1.52K", 999 stays a plain
  // number, and 2500000 reads "2.50M" with both decimals kept. An endless entry without level and
  // sublevel falls back to "0 - 0".
  struct Case { std::string_view path, function, document, value; };
  for (const Case& c : {
           Case{PVPRanking::kScenePath, "getPVPRank", R"({"player_name":"P","pvpScore":1515})", "1.51K"},
           Case{DragonRaidRaking::kScenePath, "getDragonRank", R"({"player_name":"R","dragon_raid":{"high_score":999}})", "999"},
           Case{DragonRaidRaking::kScenePath, "getDragonRank", R"({"player_name":"R","dragon_raid":{"high_score":2500000}})", "2.50M"},
           Case{Raking::kScenePath, "getRank", R"({"player_name":"E"})", "0 - 0"},
       }) {
    // Requests of the round before are dropped, so that the count of two below belongs to this
    // board alone.
    services.http().clear_requests();
    answer_time();
    // Two cases share getDragonRank with different documents, so the reply is scripted anew in
    // each round.
    services.http().on_once(std::string(c.function), ScriptedTransport::reply(200, board_reply({ranking_entry(c.document)})));
    RankingBoard& board = open_board(c.path);
    const auto& sent = services.http().requests();
    // Must hold before sent[0] and sent[1] are read. The order matters as well: the clock is the
    // first request and the board the second.
    ASSERT_EQ(sent.size(), 2u) << c.path;
    EXPECT_NE(sent[0].url.find("getUnixTime"), std::string::npos);
    // The clock call carries exactly this one header, while the board call below carries none.
    EXPECT_EQ(sent[0].headers, std::vector<std::string>{"Content-Type: application/json"});
    EXPECT_NE(sent[1].url.find(c.function), std::string::npos);
    EXPECT_TRUE(sent[1].headers.empty()) << "the boards go without headers";
    ASSERT_EQ(board.list()->child_count(), 1u) << c.path;
    EXPECT_EQ(row(board, 0).value_label()->text, c.value) << c.document;
    // The board leaves the tree only in the step that follows, so both lines are needed before the
    // next one opens.
    board.queue_free();
    step();
  }
}

TEST_F(RankingTest, OnlineByTheServersClockAndTheOwnRowAlways) {
  // The own row is recognised by this name, so it is set before the board opens and fills its
  // rows.
  state->player_name = "Me";
  // The device's clock is a day off: only the server's time counts.
  services.clock().advance(86'400);
  // The limit is probed from both sides: an entry 59 minutes old (3,540,000 ms) is online and one
  // of exactly 60 minutes (3,600,000 ms) is not. "Me" is ten hours old and still counts as online,
  // and an updatedAt that is text rather than a number counts as offline.
  RankingBoard& board = open_endless(board_reply({
      ranking_entry(R"({"player_name":"Fresh"})", kServerNow - 59 * kMinute),
      ranking_entry(R"({"player_name":"Stale"})", kServerNow - 60 * kMinute),
      ranking_entry(R"({"player_name":"Me"})", kServerNow - 600 * kMinute),
      std::string(R"({"updatedAt":"soon","data":{"player_name":"Never"}})"),
  }));
  ASSERT_EQ(board.list()->child_count(), 4u);
  struct Expected { bool online, self; };
  const Expected expected[] = {{true, false}, {false, false}, {true, true}, {false, false}};
  for (std::size_t i = 0; i < 4; ++i) {
    RankRow& shown = row(board, i);
    EXPECT_EQ(shown.online_mark()->visible, expected[i].online) << shown.name_label()->text;
    // The two marks exclude each other, so a row shows one or the other and never both.
    EXPECT_EQ(shown.offline_mark()->visible, !expected[i].online) << shown.name_label()->text;
    EXPECT_EQ(shown.self_mark()->visible, expected[i].self) << shown.name_label()->text;
  }
}

TEST_F(RankingTest, ABoardThatCannotBeHadEndsEmptyWithAMessage) {
  struct Case { std::string_view what; engine::HttpResponse time, board; bool board_asked; };
  // The same instant as kServerNow, written out because it sits inside a JSON literal.
  const engine::HttpResponse good_time = ScriptedTransport::reply(200, R"({"time":1800000000000})");
  const engine::HttpResponse good_board = ScriptedTransport::reply(200, board_reply({ranking_entry(R"({"player_name":"A"})")}));
  engine::HttpResponse no_connection;
  // Only the result is set. This is a request that got no answer at all, unlike the 500 reply
  // above it in the table.
  no_connection.result = engine::HttpResult::CantConnect;
  for (const Case& c : {
           Case{"clock refused", ScriptedTransport::reply(500, "{}"), good_board, false},
           Case{"clock unreachable", no_connection, good_board, false},
           Case{"clock not JSON", ScriptedTransport::reply(200, "<html>"), good_board, false},
           Case{"clock without a time", ScriptedTransport::reply(200, R"({"formatedDate":"x"})"), good_board, false},
           Case{"clock of the wrong type", ScriptedTransport::reply(200, R"({"time":"noon"})"), good_board, false},
           Case{"board refused", good_time, ScriptedTransport::reply(503, "{}"), true},
           Case{"board not JSON", good_time, ScriptedTransport::reply(200, "{\"data\":["), true},
       }) {
    services.http().clear_requests();
    // Both calls are scripted in every round, even where the clock fails. The good board reply is
    // then there to be had, and the check below shows that it was not asked for.
    services.http().on("getUnixTime", c.time);
    services.http().on("getRank", c.board);
    RankingBoard& board = open_board(Raking::kScenePath);
    // Any clock failure ends the loading before the board call, whether it is a refusal, no
    // connection, broken JSON, or a time that is absent or not a number.
    EXPECT_EQ(services.http().requests_to("getRank").size(), c.board_asked ? 1u : 0u) << c.what;
    // Every failure ends in the same state: loading gone, heading shown, message shown and no
    // rows.
    EXPECT_FALSE(board.loading()->visible) << c.what;
    EXPECT_TRUE(board.column_header()->visible) << c.what;
    EXPECT_TRUE(board.message()->visible) << c.what;
    EXPECT_EQ(board.list()->child_count(), 0u) << c.what;
    board.queue_free();
    step();
  }
}

TEST_F(RankingTest, OddRepliesGiveTheRowsTheyHoldAndNoMore) {
  struct Case { std::string_view reply; std::vector<std::string_view> names; };
  // A negative number of rebirths still gives a row, and its counter reads "0" instead of -5.
  const std::string negative_rebirths = board_reply({ranking_entry(R"({"player_name":"Big","reborn":{"quantity":-5}})")});
  // "data" must be an array, or there are no rows. Inside it, members that are not objects are
  // skipped, so of five members only the last gives a row. An object always gives one: a numeric
  // name, a document that is text and a missing document each show an empty name.
  for (const Case& c : {
           Case{R"({"data":[]})", {}},
           Case{R"({"data":null})", {}},
           Case{R"({"data":{"0":{}}})", {}},
           Case{R"([])", {}},
           Case{R"({"data":[1,"x",null,[],{"data":{"player_name":"Only"}}]})", {"Only"}},
           Case{R"({"data":[{"data":{"player_name":7}},{"data":"doc"},{}]})", {"", "", ""}},
           Case{negative_rebirths, {"Big"}},
       }) {
    RankingBoard& board = open_endless(std::string(c.reply));
    ASSERT_EQ(board.list()->child_count(), c.names.size()) << c.reply;
    for (std::size_t i = 0; i < c.names.size(); ++i) {
      EXPECT_EQ(row(board, i).name_label()->text, c.names[i]) << c.reply;
      EXPECT_EQ(row(board, i).position_label()->visible || row(board, i).medal()->visible, true);
      EXPECT_EQ(row(board, i).reborn_label()->text, "0") << c.reply;
    }
    // A reply that parses is no failure, however odd it is, so the message stays hidden even when
    // the list is empty.
    EXPECT_FALSE(board.message()->visible) << c.reply;
    board.queue_free();
    step();
  }
}

TEST_F(RankingTest, ARowOpensItsPlayerAndBothCloseByButtonOrBack) {
  RankingBoard& board = open_endless(board_reply({ranking_entry(R"({"player_name":"Ann","deck":[1]})")}));
  ASSERT_TRUE(engine::ui_testing::press(row(board, 0).details_button()));
  step();
  auto* details = board.get_node<PlayerDetails>("PlayerDetails");
  ASSERT_NE(details, nullptr);
  // The path is looked up under the details, so this presses their Close and not the one of the
  // board behind them.
  ASSERT_TRUE(engine::ui_testing::press(tree, "Panel/Close", details));
  step();
  EXPECT_EQ(board.find_child("PlayerDetails"), nullptr);

  ASSERT_TRUE(engine::ui_testing::press(row(board, 0).details_button()));
  step();
  ASSERT_NE(board.find_child("PlayerDetails"), nullptr);
  // The board is about to be freed, which would leave the reference above dangling. The NodeRef
  // reads null once its node is gone and can still be asked afterwards.
  engine::NodeRef<RankingBoard> alive(&board);
  engine::ui_testing::request_back(tree);
  step();
  EXPECT_EQ(alive.get(), nullptr) << "the back request closes the board with its details";
}

TEST_F(RankingTest, TheHubsRankButtonsOpenTheirBoards) {
  answer_time();
  // The replies must be scripted before a button is pressed, because opening a board sends its
  // requests.
  services.http().on("getRank", ScriptedTransport::reply(200, board_reply({ranking_entry(R"({"player_name":"Ann"})")})));
  services.http().on("getDragonRank", ScriptedTransport::reply(200, board_reply({})));
  auto* hub = tree.root()->add_child(tree.scenes().instance(GameModes::kScenePath));
  step();
  auto& modes = static_cast<GameModes&>(*hub);
  ASSERT_TRUE(engine::ui_testing::press(modes.rank_button()));
  // Three steps, as in open_board: the board opens and both replies come in.
  step(3);
  // The lookup checks the place and the name, and the cast checks the type, so another board
  // opened here by mistake gives null.
  auto* endless = dynamic_cast<Raking*>(tree.first_node_in_group(GameModes::kRankGroup)->get_node_or_null("Raking"));
  ASSERT_NE(endless, nullptr);
  EXPECT_EQ(endless->list()->child_count(), 1u);
  // The first board is closed and a step run, so that the second button is pressed with no board
  // over the hub.
  endless->close();
  step();
  ASSERT_TRUE(engine::ui_testing::press(modes.raid_rank_button()));
  step(3);
  EXPECT_NE(dynamic_cast<DragonRaidRaking*>(tree.first_node_in_group(GameModes::kRankGroup)->get_node_or_null("DragonRaidRaking")), nullptr);
}

TEST_F(RankingTest, ThePvpMenusLeaderboardOpensThePvpBoard) {
  answer_time();
  services.http().on("getPVPRank", ScriptedTransport::reply(200, board_reply({ranking_entry(R"({"player_name":"P","pvpScore":1515})")})));
  auto* menu = static_cast<PVPSelectScreen*>(tree.root()->add_child(tree.scenes().instance(PVPSelectScreen::kScenePath)));
  step();
  ASSERT_TRUE(engine::ui_testing::press(menu->leaderboard_button()));
  step(3);
  // From this menu the board becomes a child of the menu itself, not of the hub's rank group.
  auto* board = dynamic_cast<PVPRanking*>(menu->find_child("PVPRanking"));
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->list()->child_count(), 1u);
  EXPECT_EQ(row(*board, 0).value_label()->text, "1.51K");
}

}  // namespace
}  // namespace game
