// The quests screen driven by presses: claims that pay once, the fast-forward bonus offered and
// taken once a day, rows that follow the store while the screen is open, the progressive rows'
// bars and free boxes, and the arrows.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/ui_testing.h"
#include "game/rewards/chest.h"
#include "game/rewards/quest_row.h"
#include "game/state/quests.h"
#include "game/rewards/quests_window.h"
#include "game/state/constants.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace game {
namespace {

// Opens the quests screen over a real store and works it through presses, then compares the
// widgets with the store. Daily rows pick up store changes as frames pass, while progressive rows
// change when the screen opens, when they are reloaded or when their free box has been opened.
// That is why many tests write the store, run a frame and only then look at a row. Most claims are
// pressed twice within one frame, to show that a payment happens once.
class QuestsWindowTest : public RewardsTest {
 protected:
  QuestsWindow* open_screen() {
    state->game_state = std::string(Constants::QUEST);
    screen = tree.root()->add_child(std::make_unique<QuestsWindow>());
    step();
    return screen;
  }
  // The frame after queue_free lets the old screen go before the new one is added. Row and button
  // pointers taken earlier belong to the old screen and must be fetched again.
  void reopen() {
    screen->queue_free();
    step();
    open_screen();
  }
  DailyQuest& daily(std::string_view key) { return *quests(tree).daily.quests.find(key); }
  ProgressiveQuest& progressive(std::string_view key) { return *quests(tree).progressive.find(key); }
  // Writes the fields directly, so the quest becomes claimable without passing through
  // update_quest_current_amount.
  void complete(std::string_view key) {
    daily(key).current = daily(key).goal;
    daily(key).completed = true;
  }
  // Sets the flags without making a claim, so no gems are paid and complete_daily_quests does not
  // move. Tests can then expect the figures of the one real claim alone.
  void claim_all_but(std::string_view left) {
    for (const DailyQuestRow& row : daily_quest_rows()) {
      if (row.quest == left) continue;
      complete(row.quest);
      daily(row.quest).claimed = true;
    }
  }
  // Finds a progressive row by quest name, so tests do not depend on its position. Gives null when
  // none of the seven rows matches.
  QuestRowProgressive* row_of(std::string_view quest) {
    for (std::size_t i = 0; i < 7; ++i)
      if (screen->progressive_row(i)->settings.quest == quest) return screen->progressive_row(i);
    return nullptr;
  }
  // The prizes close on the router's back signal. The row offers its next state only after this,
  // so tests check the bar and the box afterwards.
  void dismiss_prizes() {
    engine::GuiRouter::of(tree).back_requested.emit();
    step();
  }

  QuestsWindow* screen = nullptr;
};

TEST_F(QuestsWindowTest, TheLastClaimPaysOnceEvenPressedTwiceAndOffersTheBonus) {
  claim_all_but("play_pvp");
  complete("play_pvp");
  open_screen();
  EXPECT_FALSE(screen->fast_forward()->visible);
  QuestRow* pvp = screen->daily_row(5);
  ASSERT_EQ(pvp->quest, "play_pvp");
  EXPECT_FALSE(pvp->claim_button()->disabled);
  press_within_one_frame(*pvp->claim_button());
  // One payment of 3 gems; a second one would make 6. The counter stands at 1 because the other
  // six quests were only flagged as claimed.
  EXPECT_EQ(state->get_gems(), 3);
  EXPECT_EQ(progressive("complete_daily_quests").current, 1);
  EXPECT_TRUE(screen->fast_forward()->visible);
  // The bonus is already on show in the frame of the claim; the row's button and mark are checked
  // a frame later.
  step();
  EXPECT_FALSE(pvp->claim_button()->visible);
  EXPECT_TRUE(pvp->completed_mark()->visible);
}

// Every claim counts toward "Claim 7 daily quests" at once; its row reads the store when the
// screen opens, so claims made while the screen is open show at the next opening.
TEST_F(QuestsWindowTest, EachClaimCountsTowardTheSevenClaimsRowShownAtTheNextOpening) {
  for (const DailyQuestRow& row : daily_quest_rows()) complete(row.quest);
  open_screen();
  for (std::size_t i : {0u, 1u}) press_within_one_frame(*screen->daily_row(i)->claim_button());
  reopen();
  EXPECT_EQ(row_of("complete_daily_quests")->total()->text, "Total: 2");
  for (std::size_t i : {2u, 3u}) press_within_one_frame(*screen->daily_row(i)->claim_button());
  EXPECT_EQ(progressive("complete_daily_quests").current, 4);
  EXPECT_EQ(row_of("complete_daily_quests")->total()->text, "Total: 2") << "the open screen shows what it opened with";
  reopen();
  EXPECT_EQ(row_of("complete_daily_quests")->total()->text, "Total: 4");
}

TEST_F(QuestsWindowTest, TheBonusIsTakenOnceAndClosingItTakesNothing) {
  claim_all_but("");
  open_screen();
  ASSERT_TRUE(screen->fast_forward()->visible);
  // Closing leaves daily_claimed false, and that is why the reopened screen offers the bonus
  // again.
  engine::ui_testing::press(screen->fast_forward()->close_button());
  EXPECT_EQ(state->fast_forward.quantity, 0);
  EXPECT_FALSE(state->fast_forward.daily_claimed);
  reopen();
  ASSERT_TRUE(screen->fast_forward()->visible);
  // Two presses in one frame add 50 once, not 100.
  press_within_one_frame(*screen->fast_forward()->use_button());
  EXPECT_EQ(state->fast_forward.quantity, 50);
  EXPECT_TRUE(state->fast_forward.daily_claimed);
  reopen();
  EXPECT_FALSE(screen->fast_forward()->visible);
}

TEST_F(QuestsWindowTest, RowsFollowTheStoreWhileTheScreenIsOpen) {
  open_screen();
  QuestRow* boxes = screen->daily_row(0);
  EXPECT_TRUE(boxes->claim_button()->disabled);
  EXPECT_EQ(boxes->get_node<engine::Label>("Description")->text, "Open 10 lucky boxes");
  daily("open_chest").current = 1;
  step();
  // 1 of 10 boxes is 10 per cent. The row takes the new count from the store during the frame.
  EXPECT_DOUBLE_EQ(boxes->bar()->value, 10);
  complete("open_chest");
  step();
  EXPECT_FALSE(boxes->claim_button()->disabled);
  // With every rune at its top level the rune quest completes by itself.
  for (RuneRecord& rune : state->runes) rune.level = AsciiNumber(100);
  step();
  EXPECT_FALSE(screen->daily_row(4)->claim_button()->disabled);
  EXPECT_DOUBLE_EQ(screen->daily_row(4)->bar()->value, 100);
}

TEST_F(QuestsWindowTest, ProgressiveBarsShowTheStepAndAReachedGoalOffersItsBox) {
  progressive("kill_bosses").current = 20;
  progressive("kill_bosses").goal = 30;
  open_screen();
  QuestRowProgressive* bosses = row_of("kill_bosses");
  // The step is 15, so the bar starts at 15 and 20 of 30 shows 5/15, while the total label keeps
  // the whole count.
  EXPECT_NEAR(bosses->bar()->value, 33.33, 0.01);
  EXPECT_EQ(bosses->total()->text, "Total: 20");
  EXPECT_EQ(bosses->free_box(), nullptr);
  EXPECT_DOUBLE_EQ(row_of("login_consecutive")->bar()->value, 20);

  progressive("kill_bosses").current = 30;
  // Writing the store does not alter an open progressive row, so it has to be reloaded before 30
  // of 30 can offer the box.
  bosses->reload();
  ASSERT_NE(bosses->free_box(), nullptr);
  // The screen opens on the daily list, so the progressive one must be brought up before its box
  // can be pressed.
  screen->switch_lists();
  step();
  press_within_one_frame(*bosses->free_box());
  // The goal moves by one step, from 30 to 45, although the box was pressed twice. The box is
  // opened on the spot: it counts for the open_chest quest and never enters the stock of uncommon
  // boxes.
  EXPECT_EQ(progressive("kill_bosses").goal, 45);
  EXPECT_EQ(daily("open_chest").current, 1);
  EXPECT_EQ(state->get_chest("uncommon"), 0);
  dismiss_prizes();
  EXPECT_DOUBLE_EQ(bosses->bar()->value, 0);
  EXPECT_EQ(bosses->free_box(), nullptr);
}

TEST_F(QuestsWindowTest, ACountPastSeveralStepsOffersABoxAfterEachOpening) {
  progressive("reach_stage_level").current = 23;
  progressive("reach_stage_level").goal = 5;
  open_screen();
  screen->switch_lists();
  QuestRowProgressive* stage = row_of("reach_stage_level");
  int opened = 0;
  // A count of 23 has passed the goals 5, 10, 15 and 20, so four boxes come one after another. The
  // goal then stands at 25, no box is offered, and the bar shows (23 - 20) / 5, or 60 per cent.
  while (Chest* box = stage->free_box()) {
    step();
    engine::ui_testing::press(box);
    dismiss_prizes();
    // Ends the loop with a failure if an opening ever stops moving the goal forward.
    ASSERT_LT(++opened, 10);
  }
  EXPECT_EQ(opened, 4);
  EXPECT_EQ(progressive("reach_stage_level").goal, 25);
  EXPECT_DOUBLE_EQ(stage->bar()->value, 60);
}

// The arrow that points past the current list is disabled, so at either end only the way back can
// be pressed.
TEST_F(QuestsWindowTest, TheArrowsSwitchListsAndTheirStates) {
  open_screen();
  EXPECT_TRUE(screen->daily_list()->visible);
  EXPECT_TRUE(screen->left_arrow()->disabled);
  engine::ui_testing::press(screen->right_arrow());
  EXPECT_TRUE(screen->progressive_list()->visible);
  EXPECT_FALSE(screen->daily_list()->visible);
  EXPECT_TRUE(screen->right_arrow()->disabled);
  EXPECT_FALSE(screen->left_arrow()->disabled);
  engine::ui_testing::press(screen->left_arrow());
  EXPECT_TRUE(screen->daily_list()->visible);
  EXPECT_TRUE(screen->left_arrow()->disabled);
  EXPECT_FALSE(screen->right_arrow()->disabled);
}

}  // namespace
}  // namespace game
