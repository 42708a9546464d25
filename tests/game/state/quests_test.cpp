// The quest store: counting with the soft-reset guard, completion, claims, growing goals, the
// badge count, the all-runes check and the document form.

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/json.h"
#include "engine/services/test_services.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/singletons.h"
#include "tests/game/state/state_fixture.h"

namespace game {
namespace {

// Drives the quest store held in the service tree and checks what each report, claim or goal
// change leaves in its two tables. Daily quests take added counts and can be claimed, while
// progressive ones also take absolute values and have goals that grow. The third argument `false`
// sends a report to the progressive table, and leaving it out reports to the daily one. Tests
// change the store through its methods, or directly where a starting value is needed, and read it
// back by key. `store` points at the tree's own object, so changes to `state` and to the store
// meet in the same game.
class QuestsTest : public StateTest {
 protected:
  // The base fixture is fully built before this body runs, so `services` can already be used here.
  QuestsTest() { store = &quests(services.tree); }

  // The lookup result is dereferenced unchecked, so the key must exist in the table; tests for
  // absent keys call `find` themselves and compare with null.
  const DailyQuest& daily(std::string_view key) { return *store->daily.quests.find(key); }
  const ProgressiveQuest& progressive(std::string_view key) { return *store->progressive.find(key); }

  Quests* store = nullptr;
};

TEST_F(QuestsTest, StartTables) {
  EXPECT_EQ(store->daily.quests.entries().size(), 7u);
  EXPECT_EQ(store->progressive.entries().size(), 8u);
  EXPECT_EQ(store->daily.created, 0);
  EXPECT_EQ(daily("collect_golds").goal, 15000);
  // This count starts at 1, not 0, unlike the other counts checked in these tests.
  EXPECT_EQ(progressive("login_consecutive").current, 1);
  EXPECT_EQ(progressive("login_consecutive").last_login_day, 0);
  // A quest's starting goal equals its raise step, so the first raise doubles it:
  // `reach_stage_level` goes from 5 to 10.
  for (const auto& step : quest_goal_steps()) EXPECT_EQ(step.quest.goal, progressive(step.key).goal) << step.key;
}

TEST_F(QuestsTest, SoftResetGuardHoldsBackAddedProgressOnly) {
  state->soft_reset_soul_spent = 500;
  // One below the 500 mark is enough to hold added progress back, so the 1000 golds reported next
  // are dropped, not stored for later.
  state->track.find("soul")->spent = 499;
  store->update_quest_current_amount("collect_golds", 1000);
  EXPECT_EQ(daily("collect_golds").current, 0);
  // The commander call sets the count instead of adding to it, and the guard does not apply to it.
  store->update_quest_current_amount_commander("reach_commander_level", 8, false);
  EXPECT_EQ(progressive("reach_commander_level").current, 8);
  EXPECT_TRUE(progressive("reach_commander_level").completed);

  // Reaching the mark exactly lifts the guard. The count becomes 1000 and not 2000, because the
  // earlier report was lost.
  state->track.find("soul")->spent = 500;
  store->update_quest_current_amount("collect_golds", 1000);
  EXPECT_EQ(daily("collect_golds").current, 1000);
}

TEST_F(QuestsTest, CompletionStaysAndCountRunsPastTheGoal) {
  // Nine of ten chests leave the quest open, the tenth completes it, and two more bring the count
  // to 12 without a cap.
  for (int i = 0; i < 9; ++i) store->update_quest_current_amount("open_chest", 1);
  EXPECT_FALSE(daily("open_chest").completed);
  store->update_quest_current_amount("open_chest", 1);
  EXPECT_TRUE(daily("open_chest").completed);
  store->update_quest_current_amount("open_chest", 2);
  EXPECT_EQ(daily("open_chest").current, 12);
  EXPECT_TRUE(daily("open_chest").completed);
  EXPECT_FALSE(daily("open_chest").claimed);

  // A set-type report below the goal does not clear a completed flag.
  store->update_quest_current_amount_commander("reach_stage_level", 23, false);
  store->update_quest_current_amount_commander("reach_stage_level", 2, false);
  EXPECT_EQ(progressive("reach_stage_level").current, 2);
  EXPECT_TRUE(progressive("reach_stage_level").completed);
}

TEST_F(QuestsTest, ClaimNeedsCompletion) {
  // A claim made too early is ignored and leaves no trace: after five bosses the quest still needs
  // a claim of its own.
  store->claim_quest("kill_bosses");
  EXPECT_FALSE(daily("kill_bosses").claimed);
  store->update_quest_current_amount("kill_bosses", 5);
  store->claim_quest("kill_bosses");
  EXPECT_TRUE(daily("kill_bosses").claimed);
}

TEST_F(QuestsTest, NewGoalRaisesByOneStepWithoutReevaluating) {
  store->update_quest_current_amount("kill_bosses", 31, false);
  // The goal is set by hand after the count, so the raise starts from 30 and adds the step of 15.
  store->progressive.find("kill_bosses")->goal = 30;
  store->new_quest_goal("kill_bosses");
  EXPECT_EQ(progressive("kill_bosses").goal, 45);
  EXPECT_EQ(progressive("kill_bosses").current, 31);
  EXPECT_FALSE(progressive("kill_bosses").completed);

  // A count of 23 is already past the raised goal of 10, yet the flag is cleared and stays so
  // until another report comes in. That is why the badge count below is 0.
  store->update_quest_current_amount_commander("reach_stage_level", 23, false);
  store->new_quest_goal("reach_stage_level");
  EXPECT_EQ(progressive("reach_stage_level").goal, 10);
  EXPECT_FALSE(progressive("reach_stage_level").completed);
  EXPECT_EQ(store->get_total_quests_completed(), 0);
}

TEST_F(QuestsTest, UnknownKeysChangeNothing) {
  // Comparing the whole printed document catches a stray change in either table, including an
  // entry added under an unknown key.
  const std::string before = engine::print_json(store->to_variant());
  store->update_quest_current_amount("no_such_quest", 5);
  store->update_quest_current_amount("play_pvp", 5, false);  // daily only
  store->new_quest_goal("open_chest");                       // not progressive
  store->claim_quest("reach_stage_level");                   // not daily
  EXPECT_EQ(engine::print_json(store->to_variant()), before);
}

TEST_F(QuestsTest, BadgeCountsUnclaimedDailyAndCompletedProgressive) {
  // The key `kill_bosses` exists in both tables. The daily one counts as completed and unclaimed,
  // the claimed `play_pvp` does not, and the progressive one adds the second point.
  store->update_quest_current_amount("kill_bosses", 5);
  store->update_quest_current_amount("play_pvp", 3);
  store->claim_quest("play_pvp");
  store->update_quest_current_amount("kill_bosses", 15, false);
  EXPECT_EQ(store->get_total_quests_completed(), 2);
}

TEST_F(QuestsTest, AllRunesCompleted) {
  // Level 100 on every rune passes, and a single rune at 99 is enough to fail the check.
  for (RuneRecord& rune : state->runes) rune.level = AsciiNumber(100);
  EXPECT_TRUE(store->get_all_runes_completed());
  state->runes.begin()->level = AsciiNumber(99);
  EXPECT_FALSE(store->get_all_runes_completed());
}

TEST_F(QuestsTest, DocumentFormRoundTripsAndMergesOverDefaults) {
  store->update_quest_current_amount("collect_souls", 700);
  store->progressive.find("login_consecutive")->last_login_day = 17;
  store->daily.created = 1700000000;
  const std::string saved = engine::print_json(store->to_variant());
  // The stored form, keys and order as files and the back end keep them.
  EXPECT_NE(saved.find(R"("collect_souls":{"current":700,"goal":45000,"completed":false,"claimed":false})"),
            std::string::npos);
  EXPECT_NE(saved.find(R"("login_consecutive":{"current":1,"goal":5,"completed":false,"last_login_day":17})"),
            std::string::npos);
  EXPECT_NE(saved.find(R"("reach_stage_level":{"current":0,"goal":5,"completed":false})"), std::string::npos);

  Quests loaded;
  loaded.load_from_variant(store->to_variant());
  EXPECT_EQ(engine::print_json(loaded.to_variant()), saved);

  // A stored table with missing, mistyped and foreign entries, and a changed chest goal.
  auto parsed = engine::parse_json(R"({"daily": {"open_chest": {"current": 4, "goal": 99},
      "collect_golds": "lots", "kill_bosses": {"current": 2.7}, "bogus": {"current": 1}},
      "progressive": {"login_consecutive": {"current": 3, "last_login_day": 45}}})");
  ASSERT_TRUE(parsed) << parsed.error;
  // Loading again into the same object starts from the defaults: the 17 of the first load is gone,
  // and the stored 45 is refused, which leaves 0.
  loaded.load_from_variant(*parsed.value);
  EXPECT_EQ(loaded.daily.quests.find("open_chest")->current, 4);
  // A daily goal comes from the built-in table, so the stored 99 is ignored while the count beside
  // it is kept.
  EXPECT_EQ(loaded.daily.quests.find("open_chest")->goal, 10);
  EXPECT_EQ(loaded.daily.quests.find("collect_golds")->goal, 15000);
  // Fractions are cut, not rounded: 2.7 becomes 2.
  EXPECT_EQ(loaded.daily.quests.find("kill_bosses")->current, 2);
  EXPECT_EQ(loaded.daily.quests.find("bogus"), nullptr);
  EXPECT_EQ(loaded.daily.quests.entries().size(), 7u);
  EXPECT_EQ(loaded.progressive.find("login_consecutive")->current, 3);
  EXPECT_EQ(loaded.progressive.find("login_consecutive")->last_login_day, 0);
  EXPECT_EQ(loaded.progressive.find("reach_stage_level")->goal, 5);
  loaded.update_quest_current_amount("level_up_creeps", 1);  // a node outside any tree still counts
  EXPECT_EQ(loaded.daily.quests.find("level_up_creeps")->current, 1);
}

TEST_F(QuestsTest, HugeStoredCountsStillCountUpWithoutWrapping) {
  // The local file keeps whole numbers as 64-bit integers, so a tampered one can hold the largest.
  engine::Dictionary pvp{{"current", std::numeric_limits<std::int64_t>::max()}, {"goal", 3}};
  engine::Dictionary daily_table{{"play_pvp", std::move(pvp)}};
  store->load_from_variant(engine::Dictionary{{"daily", std::move(daily_table)}});
  store->update_quest_current_amount("play_pvp", 1000);
  // Adding 1000 to the largest 64-bit value would overflow. The check leaves the exact ceiling
  // open, but a count wrapped to a negative number fails it.
  EXPECT_GT(daily("play_pvp").current, 1000);
  EXPECT_TRUE(daily("play_pvp").completed);
}

}  // namespace
}  // namespace game
