// The endless-dungeon leaderboard and a player's details drawn in a real window and played with
// the pointer: the hub's rank button, a row's details button, the details' close and the board's.

#include "engine/scene/node_ref.h"
#include "engine/services/scripted_transport.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/card.h"
#include "game/modes/game_modes.h"
#include "game/ranking/leaderboard.h"
#include "game/ranking/player_details.h"
#include "game/ranking/rank_row.h"
#include "game/shell/menu_entries.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

// Plays the way from the hub to the leaderboard and a player's details with pointer taps and
// judges each stage by what is drawn. The replies are scripted before the shell opens, and the
// same board answers throughout. The first shot of the leaderboard is the reference for the later
// ones: the medals without numbers, the details over the board, and the board after the details
// have closed. Whatever the test changes on the board must therefore be put back before the last
// comparison.
constexpr std::int64_t kNow = 1'800'000'000'000;

// Only the first entry has a flag, an avatar, a deck and items, because only its details are
// opened. Its three creeps fill the cards 0 to 2 that the test looks at. The other entries just
// fill rows, the first three of the five being the ones with medals.
constexpr std::string_view kBoard = R"({"data":[
  {"updatedAt":1800000000000,"level":120,"sublevel":3,"data":{"player_name":"Ann","reborn":{"quantity":4},
   "country_code":"br","avatar":2,"avatars":[{"id":2,"level":7}],"deck":[7,3,12],
   "units":[{"id":7,"level":12,"rank":2,"sword":2001,"boots":1001},{"id":3,"level":5},{"id":12,"level":30,"shield":3001}],
   "available_equips":[{"id":2001,"type":"sword","level":6,"reforged":2,"equipped":true},
                       {"id":1001,"type":"boots","level":3,"equipped":true},
                       {"id":3001,"type":"shield","level":9,"equipped":true}]}},
  {"updatedAt":1799990000000,"level":90,"sublevel":5,"data":{"player_name":"Bo","reborn":{"quantity":2}}},
  {"updatedAt":1700000000000,"level":80,"sublevel":1,"data":{"player_name":"Viewer"}},
  {"updatedAt":1700000000000,"level":70,"sublevel":2,"data":{"player_name":"Di"}},
  {"updatedAt":1700000000000,"level":60,"sublevel":4,"data":{"player_name":"Ed"}}]})";

class RankingWindow : public ScreensWindow {
 protected:
  // Scripts the replies only. The test opens the shell itself, since it needs the Game that this
  // returns.
  void arrange() override {
    services.http().on("getUnixTime", engine::ScriptedTransport::reply(200, R"({"time":)" + std::to_string(kNow) + "}"));
    services.http().on("getRank", engine::ScriptedTransport::reply(200, std::string(kBoard)));
  }
};

TEST_F(RankingWindow, FromTheHubsRankButtonToAPlayersDetailsAndBack) {
  Game& game = open_shell_of_a_known_player();
  // The button's name is taken from the menu table, so the path follows the table if the entry is
  // renamed.
  tap(game.get_node<engine::Button>("PlayerUi/Control/Bottom/" + std::string(menu_entries()[kMainEntry].button)));
  auto* hub = game.scenes()->get_node<GameModes>("GameModes");
  ASSERT_NE(hub, nullptr);
  tap(hub->rank_button());
  // Gives the board time to open, receive both replies and build its rows before it is looked up.
  frames(5);
  auto* board = dynamic_cast<RankingBoard*>(hub->get_node_or_null("RankScene/Raking"));
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->list()->child_count(), 5u);

  Shot leaderboard;
  shoot("leaderboard", leaderboard);
  const engine::Rect2 first_row = static_cast<engine::Control*>(board->list()->get_child(0))->global_rect();
  EXPECT_GT(leaderboard.varied(first_row), 1500) << "medal, name, value and details button of the first row";
  EXPECT_GT(leaderboard.varied({{16, 60}, {544, 120}}), 1500) << "title and heading";
  // The first three places stand on their medals: what goes when the numbers are hidden.
  for (std::size_t i = 0; i < 3; ++i) static_cast<RankRow*>(board->list()->get_child(i))->medal_place()->visible = false;
  // Two shots that differ only in the numbers: a number that was never drawn, or was hidden behind
  // its medal, would leave the medal's area unchanged.
  Shot bare_medals;
  shoot("leaderboard_bare_medals", bare_medals, 2);
  for (std::size_t i = 0; i < 3; ++i) {
    auto* row = static_cast<RankRow*>(board->list()->get_child(i));
    EXPECT_GT(leaderboard.changed_from(bare_medals, row->medal()->global_rect()), 30) << "place " << i + 1;
    // Shown again, since the first row is compared with the first shot at the end.
    row->medal_place()->visible = true;
  }

  auto* ann = static_cast<RankRow*>(board->list()->get_child(0));
  tap(ann->details_button());
  auto* details = board->get_node<PlayerDetails>("PlayerDetails");
  ASSERT_NE(details, nullptr);
  // The third card belongs to the last creep of the deck, so the whole deck has been laid out
  // before the shot is taken.
  ASSERT_TRUE(details->card(2)->visible);
  Shot shown;
  shoot("player_details", shown);
  EXPECT_GT(shown.varied(details->card(0)->global_rect()), 2000) << "the first deck card";
  const engine::Rect2 flag = details->get_node<engine::Control>("Panel/Flag")->global_rect();
  // The threshold follows the flag's size: more than a quarter of its area must vary, so a flag of
  // 40 by 28 would need more than 280.
  EXPECT_GT(shown.varied(flag), int(flag.size.x * flag.size.y / 4)) << "the player's flag";
  EXPECT_GT(shown.changed_from(leaderboard, details->panel()->global_rect()), 40000) << "the details cover the board";

  // The details are freed by the tap below, after which the plain pointer must not be used; the
  // NodeRef then reads null.
  engine::NodeRef<PlayerDetails> open(details);
  tap(details->get_node<engine::Control>("Panel/Close"));
  frames(3);
  EXPECT_EQ(open.get(), nullptr);
  Shot back;
  shoot("leaderboard_again", back, 5);
  // A small tolerance and not zero, so the row has to look the same without matching in every
  // pixel.
  EXPECT_LT(back.changed_from(leaderboard, first_row), 200) << "the board as it was";

  engine::NodeRef<RankingBoard> still(board);
  tap(board->get_node<engine::Control>("Panel/Close"));
  frames(3);
  EXPECT_EQ(still.get(), nullptr);
  EXPECT_NE(game.scenes()->get_node_or_null("GameModes"), nullptr) << "back on the hub";
}

}  // namespace
}  // namespace game
