// The PVP result settles the match once as it opens (score, stones, counter, record, post), counts
// the shown score to its new value and returns to the hub; the history lists the records.

#include <gtest/gtest.h>

#include "engine/scene/timer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_testing.h"
#include "game/modes/game_modes.h"
#include "game/pvp/match_history.h"
#include "game/pvp/result_pvp_match.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace game {
namespace {

using pvp::Outcome;

// Opens the result screen on a prepared state and then reads what changed in that state. The tests
// go through open_result, which writes the score and the outcome before the screen enters the
// tree, because the match is settled as the screen opens. The returned reference belongs to the
// scene tree and is dead once the screen is freed. Within a test the state carries over from one
// result to the next, so stones, counters and posts are compared with values read beforehand.
class ResultTest : public PvpTest {
 protected:
  // Sets pvpScore and initial_score to the same number, so the shown score starts counting from
  // the old one. The step after add_child gives the screen its first frame before a test looks at
  // it.
  ResultPVPMatch& open_result(std::optional<std::string> victory, std::int64_t own, std::int64_t enemy) {
    state->pvpScore = own;
    state->player_dungeon.victory = std::move(victory);
    auto result = std::make_unique<ResultPVPMatch>();
    result->initial_score = own;
    result->enemy_pvp_score = enemy;
    result->player_info = {"Rival", "public-7f3a", enemy, "yeti"};
    ResultPVPMatch* shown = shell->scenes()->add_child(std::move(result));
    step();
    return *shown;
  }
};

TEST_F(ResultTest, EachOutcomeSettlesOnceAsTheScreenOpens) {
  struct Case {
    std::optional<std::string> victory;
    std::int64_t own, enemy;
    Outcome outcome;
    std::int64_t score_after, stones;
  };
  // A win adds 15 over an enemy 100 points lower and 200 over one 300 points higher. Both losses
  // take 25, and the one from 10 ends at -15, so the score is not held at zero.
  for (const Case& c : {
           Case{"blue", 600, 500, Outcome::win, 615, 75},
           Case{"red", 600, 500, Outcome::loss, 575, 15},
           Case{"draw", 600, 500, Outcome::draw, 600, 5},
           Case{"blue", 500, 516, Outcome::win, 510, 75},  // a gap of 16 brings 10, as the rule stands
           Case{"blue", 500, 800, Outcome::win, 700, 75},
           Case{"red", 10, 300, Outcome::loss, -15, 15},
           Case{std::nullopt, 600, 500, Outcome::draw, 600, 5},  // no decided fight: nothing won or lost
       }) {
    const std::int64_t stones_before = state->get_dragon_stone();
    const PvpStats stats_before = state->player_dungeon.stats;
    const std::size_t posts_before = services.http().requests_to("updateUserInfo").size();
    ResultPVPMatch& result = open_result(c.victory, c.own, c.enemy);
    // Three more frames give a second settling time to show: it would change the stones, counters
    // and posts checked below.
    step(3);
    EXPECT_EQ(result.outcome(), c.outcome);
    EXPECT_EQ(state->pvpScore, c.score_after) << c.own << " vs " << c.enemy;
    EXPECT_EQ(state->get_dragon_stone() - stones_before, c.stones);
    EXPECT_EQ(result.stones_label()->text, "x " + std::to_string(c.stones));
    const PvpStats& stats = state->player_dungeon.stats;
    EXPECT_EQ(stats.win - stats_before.win + stats.lose - stats_before.lose + stats.draw - stats_before.draw, 1);
    for (Outcome other : {Outcome::win, Outcome::loss, Outcome::draw})
      EXPECT_EQ(result.panel(other)->visible, other == c.outcome);
    const MatchRecord& record = state->player_dungeon.matches.back();
    EXPECT_EQ(record.victory, c.outcome == Outcome::win);
    EXPECT_EQ(record.draw, c.outcome == Outcome::draw);
    EXPECT_EQ(record.player_score, Number(c.score_after));
    EXPECT_EQ(record.player_name, "Rival");
    EXPECT_EQ(record.player_id, "public-7f3a");
    EXPECT_EQ(record.player_boss, "yeti");
    EXPECT_EQ(services.http().requests_to("updateUserInfo").size(), posts_before + 1) << "the document is posted";
    result.queue_free();
    step();
  }
}

TEST_F(ResultTest, TheShownScoreCountsToItsNewValueAndTheTimerReturnsToTheHub) {
  ResultPVPMatch& result = open_result("blue", 500, 800);
  // One point a step puts the score near 600 here, halfway from 500 to 700; the 150 steps further
  // down are more than the rest needs.
  step(100);
  EXPECT_GT(result.shown_score(), 500);
  EXPECT_LT(result.shown_score(), 700) << "one point a physics step";
  step(150);
  EXPECT_EQ(result.score_label(Outcome::win)->text, "700");
  run_for(result.timer()->wait_time());
  EXPECT_FALSE(state->player_dungeon.victory);
  EXPECT_TRUE(find<GameModes>());
  EXPECT_FALSE(find<ResultPVPMatch>());
  EXPECT_EQ(state->player_dungeon.matches.size(), 1u) << "returning settles nothing again";
}

TEST_F(ResultTest, TheEleventhMatchDropsTheFirstAndTheHistoryListsTheRestOldestFirst) {
  // Outcomes cycle through win, loss and draw. Match 0, a win, is pushed out by the eleventh, so
  // the oldest record left is match 1, a loss. The clock moves on a day each time so that a row's
  // date tells the records apart.
  for (int i = 0; i < 11; ++i) {
    services.clock().set(engine::TestServices::kStartTime + 86'400.0 * i);
    ResultPVPMatch& result = open_result(i % 3 == 0 ? "blue" : i % 3 == 1 ? "red" : "draw", 500, 500);
    result.queue_free();
    step();
  }
  ASSERT_EQ(state->player_dungeon.matches.size(), 10u);
  auto history = std::make_unique<MatchHistory>();
  // The window gets a pointer to the state's own list, so the list has to outlive the window.
  history->matches = &state->player_dungeon.matches;
  MatchHistory* window = shell->scenes()->add_child(std::move(history));
  step();
  EXPECT_EQ(window->list()->child_count(), 1u) << "rows appear one after another";
  run_for(1);
  ASSERT_EQ(window->list()->child_count(), 10u);
  auto* first = dynamic_cast<PVPMatchRowDetails*>(window->list()->children().front());
  ASSERT_TRUE(first);
  EXPECT_EQ(first->timestamp, pvp::history_date_text(state->player_dungeon.matches.front().timestamp));
  EXPECT_EQ(first->mark(), "Lose") << "match 2 of 11, a loss";
  // The marks of the other outcomes must be absent from the row, not merely hidden.
  EXPECT_FALSE(first->get_node_or_null("Win"));
  EXPECT_FALSE(first->get_node_or_null("Draw"));
  ASSERT_TRUE(engine::ui_testing::press(window->close_button()));
  step();
  EXPECT_FALSE(find<MatchHistory>());
}

}  // namespace
}  // namespace game
