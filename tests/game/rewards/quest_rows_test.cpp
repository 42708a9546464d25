// The quests screen's rules: progress bars, the daily claim paid once, the rune quest that
// completes itself and the daily fast-forward bonus.

#include <gtest/gtest.h>

#include "game/rewards/quest_rows.h"
#include "game/state/quests.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

// Checks the quest rules by calling the quest functions on a game tree's store, with no screen
// involved. The helpers hand out references into that store, so an assertion reads what the call
// before it left there. A claim runs from a raised count to claim_daily_quest, and from there to
// the gems, the claimed flag and the complete_daily_quests counter. Totals build up within a test,
// so the order of its calls matters.
class QuestRowsTest : public GameTreeTest {
 protected:
  Quests& store() { return quests(tree); }
  DailyQuest& daily(std::string_view key) { return *store().daily.quests.find(key); }
  ProgressiveQuest& progressive(std::string_view key) { return *store().progressive.find(key); }
  const DailyQuestRow& row(std::string_view key) {
    // Throws for a key that is not in the table, so a misspelt quest name stops the test with a
    // message.
    for (const DailyQuestRow& r : daily_quest_rows())
      if (r.quest == key) return r;
    throw std::logic_error("no row");
  }
};

TEST_F(QuestRowsTest, ProgressiveBarsShowTheLastStep) {
  struct Case {
    std::string quest;
    std::int64_t current, goal;
    double per_cent;
  };
  // The bar covers only the last step: (current - (goal - step)) / step. With a step of 15, 20 of
  // 30 gives 5/15 and 30 of 45 gives 0. With a step of 5, 23 against 20 would be 160 per cent, so
  // the result is capped at 100.
  const Case cases[] = {{"kill_bosses", 20, 30, 100.0 / 3}, {"kill_bosses", 30, 30, 100}, {"kill_bosses", 30, 45, 0},
                        {"login_consecutive", 1, 5, 20},     {"reach_stage_level", 23, 25, 60},
                        {"reach_stage_level", 0, 5, 0},      {"reach_stage_level", 23, 20, 100}};
  for (const Case& c : cases) {
    ProgressiveQuest quest{c.current, c.goal, false, 0};
    EXPECT_NEAR(progressive_progress(quest, progressive_step(c.quest)), c.per_cent, 1e-9) << c.quest << " " << c.current;
  }
  DailyQuest gold{7500, 15000, false, false};
  EXPECT_DOUBLE_EQ(daily_progress(gold), 50);
  EXPECT_DOUBLE_EQ(daily_progress(DailyQuest{0, 10, false, false}), 0);
  for (const ProgressiveQuestRow& r : progressive_quest_rows()) EXPECT_GT(progressive_step(r.quest), 0) << r.quest;
}

TEST_F(QuestRowsTest, AClaimPaysOnceAndCountsTowardTheDailyQuests) {
  EXPECT_FALSE(claim_daily_quest(*state, store(), row("kill_bosses")));  // not completed
  store().update_quest_current_amount("kill_bosses", 5);
  EXPECT_TRUE(claim_daily_quest(*state, store(), row("kill_bosses")));
  EXPECT_FALSE(claim_daily_quest(*state, store(), row("kill_bosses")));  // a second press, no frame between
  EXPECT_EQ(state->get_gems(), 5);
  EXPECT_EQ(state->daily_gem_droped, 5);
  EXPECT_TRUE(daily("kill_bosses").claimed);
  // Of the three claims tried, only the one that paid is counted.
  EXPECT_EQ(progressive("complete_daily_quests").current, 1);

  store().update_quest_current_amount("play_pvp", 3);
  EXPECT_TRUE(claim_daily_quest(*state, store(), row("play_pvp")));
  EXPECT_EQ(state->get_gems(), 8);
}

TEST_F(QuestRowsTest, AllSevenClaimedPay33AndOfferTheBonusOnce) {
  for (const DailyQuestRow& r : daily_quest_rows()) {
    // Asked before each claim, so six claimed quests out of seven must still answer no.
    EXPECT_FALSE(all_daily_quests_claimed(store()));
    store().update_quest_current_amount(r.quest, daily(r.quest).goal);
    EXPECT_TRUE(claim_daily_quest(*state, store(), r));
  }
  EXPECT_TRUE(all_daily_quests_claimed(store()));
  EXPECT_EQ(state->get_gems(), 33);
  EXPECT_EQ(progressive("complete_daily_quests").current, 7);
  EXPECT_TRUE(progressive("complete_daily_quests").completed);

  EXPECT_TRUE(take_fast_forward_bonus(*state));
  EXPECT_FALSE(take_fast_forward_bonus(*state));
  EXPECT_EQ(state->fast_forward.quantity, 50);
  EXPECT_TRUE(state->fast_forward.daily_claimed);
}

TEST_F(QuestRowsTest, TheRuneQuestCompletesItselfWhenEveryRuneIsDone) {
  complete_rune_quest_when_runes_are_done(store());
  EXPECT_FALSE(daily("create_or_level_up_rune").completed);
  for (RuneRecord& rune : state->runes) rune.level = AsciiNumber(100);
  complete_rune_quest_when_runes_are_done(store());
  EXPECT_TRUE(daily("create_or_level_up_rune").completed);
  EXPECT_EQ(daily("create_or_level_up_rune").current, 3);
  EXPECT_TRUE(claim_daily_quest(*state, store(), row("create_or_level_up_rune")));
  // Zeroing the count makes a rewrite visible: a quest that was not left alone would show 3 again.
  daily("create_or_level_up_rune").current = 0;
  complete_rune_quest_when_runes_are_done(store());  // claimed: left alone
  EXPECT_EQ(daily("create_or_level_up_rune").current, 0);
}

}  // namespace
}  // namespace game
