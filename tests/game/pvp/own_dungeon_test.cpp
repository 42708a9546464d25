// The PVP menu and the own dungeon under the shell: the menu's gates, the tower and boss panels'
// level-ups paid in dragon stones (the balance checked in the same call, a double press paying
// once), the boss pages, and the dungeon level the timer stores.

#include <gtest/gtest.h>

#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_testing.h"
#include "game/pvp/match_history.h"
#include "game/pvp/player_boss.h"
#include "game/pvp/player_challenge.h"
#include "game/pvp/player_tower.h"
#include "game/pvp/pvp_select_screen.h"
#include "game/pvp/searching.h"
#include "game/state/document_values.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace game {
namespace {

using engine::ui_testing::press;
using engine::ui_testing::press_within_one_frame;

TEST_F(PvpTest, TheHubsPvpButtonOpensTheMenuWhichShowsScoreAndRecord) {
  // The state is filled in before the button is pressed, since the menu takes its figures as it
  // opens. Victory is set so that the check below can show that opening the menu clears it.
  state->pvpScore = 640;
  state->player_dungeon.stats = {7, 4, 2};
  state->player_dungeon.victory = "red";
  auto* hub_button = shell->scenes()->get_node<engine::Button>("GameModes/PvpButton");
  ASSERT_TRUE(press(hub_button));
  step();
  PVPSelectScreen* menu = find<PVPSelectScreen>();
  ASSERT_TRUE(menu);
  EXPECT_EQ(state->last_screen, "PVP_VIEW_BUTTON");
  EXPECT_FALSE(state->player_dungeon.victory);
  EXPECT_EQ(menu->score_label()->text, "640");
  // The record text is built from the first two figures of the stats; the third, 2, does not
  // appear in it.
  EXPECT_EQ(menu->record_label()->text, "7/4");
}

TEST_F(PvpTest, StartMatchAndHistoryTakeTheirStateAsTheMenuOpens) {
  struct Case {
    std::int64_t times_played;
    bool has_matches;
  };
  // Three matches is the limit: with 2 played the start button still works, with 3 it is disabled.
  // The history button depends on stored matches alone. Each pass opens a new menu, because an
  // open one keeps the state it began with.
  for (const Case& c : {Case{0, false}, Case{2, true}, Case{3, true}}) {
    state->player_dungeon.times_played = c.times_played;
    state->player_dungeon.matches.assign(c.has_matches ? 1 : 0, MatchRecord{});
    PVPSelectScreen& menu = open<PVPSelectScreen>();
    EXPECT_EQ(menu.start_button()->disabled, c.times_played >= 3) << c.times_played;
    EXPECT_EQ(menu.history_button()->disabled, !c.has_matches) << c.times_played;
    state->player_dungeon.times_played = 0;  // read once: a later change does not reopen it
    step();
    EXPECT_EQ(menu.start_button()->disabled, c.times_played >= 3);
  }
}

TEST_F(PvpTest, MenuButtonsOpenTheirScreensOnceEach) {
  // The history button is disabled while no match is stored, so some are needed before it can be
  // pressed.
  state->player_dungeon.matches.assign(2, MatchRecord{});
  services.http().hold();  // the search waits for its first reply
  // The pointer argument is null and is never read; its type alone tells the cast what to look
  // for. Direct children are counted, not deeper nodes.
  auto count_children = [](engine::Node& menu, auto* of_type) {
    int count = 0;
    for (engine::Node* child : menu.children()) count += dynamic_cast<decltype(of_type)>(child) != nullptr;
    return count;
  };
  PVPSelectScreen& menu = open<PVPSelectScreen>();
  // Both presses land before the next frame, so the menu itself has to refuse the second. A second
  // search would show up as another child and as another request.
  press_within_one_frame(*menu.start_button(), 2);
  EXPECT_EQ(count_children(menu, static_cast<searching*>(nullptr)), 1);
  EXPECT_EQ(services.http().requests_to(std::string(kSearch)).size(), 1u);

  PVPSelectScreen& again = open<PVPSelectScreen>();
  press_within_one_frame(*again.history_button(), 2);
  EXPECT_EQ(count_children(again, static_cast<MatchHistory*>(nullptr)), 1);

  PVPSelectScreen& uncovered = open<PVPSelectScreen>();
  ASSERT_TRUE(press(uncovered.dungeon_button()));
  step();
  // The dungeon takes the menu's place in the screen holder, unlike the search and the history,
  // which open as children of the menu.
  EXPECT_TRUE(find<PlayerChallenge>());
  EXPECT_FALSE(find<PVPSelectScreen>());
}

TEST_F(PvpTest, ATowerLevelUpPaysOnceAndOnlyWhenTheStonesCoverIt) {
  struct Case {
    std::int64_t level, stones;
    std::int64_t level_after, stones_after;
    std::string_view cost_text;
  };
  // The cost is 50 times the current level: level 3 costs 150, so 1000 stones leave 850 and 149
  // stones are one too few. Level 30 costs 1500, shown shortened as 1.50K.
  for (const Case& c : {Case{1, 50, 2, 0, "50"}, Case{3, 1000, 4, 850, "150"}, Case{3, 149, 3, 149, "150"},
                        Case{30, 5000, 31, 3500, "1.50K"}}) {
    state->player_dungeon.towers.find("2")->level = c.level;
    state->player_resources.dragon_stone = encrypt(c.stones);
    PlayerChallenge& dungeon = open<PlayerChallenge>();
    // tower() counts from 0 while the slots in the dungeon are keyed by text from "1", so tower(1)
    // is slot "2".
    PlayerTower* tower = dungeon.tower(1);
    EXPECT_EQ(tower->name(), "2");
    EXPECT_EQ(tower->cost_label()->text, c.cost_text);
    EXPECT_EQ(tower->level_up_button()->disabled, c.stones < c.level * 50);
    // Two taps faster than a frame, and a direct call past a disabled button: one level at most.
    press_within_one_frame(*tower->level_up_button(), 2);
    // The direct call is made just where the level-up must be refused. After a paid one it could
    // buy another level: in the second row 850 stones would cover the 200 for level 4.
    if (c.level_after == c.level) tower->level_up();
    EXPECT_EQ(state->player_dungeon.towers.find("2")->level, c.level_after) << c.level << "/" << c.stones;
    EXPECT_EQ(state->get_dragon_stone(), c.stones_after) << c.level << "/" << c.stones;
    EXPECT_EQ(tower->level_label()->text, "Lv. " + std::to_string(c.level_after));
  }
}

TEST_F(PvpTest, ElementButtonsChooseTheSlotsElementForFree) {
  state->player_resources.dragon_stone = encrypt(0);
  PlayerChallenge& dungeon = open<PlayerChallenge>();
  PlayerTower* tower = dungeon.tower(3);
  // An opacity of 0.4 marks an element that is not chosen and 1.0 the chosen one; the slot starts
  // with none. With a balance of 0, a choice that cost anything could not go through.
  for (std::string_view element : PlayerTower::kElements) EXPECT_DOUBLE_EQ(tower->element_button(element)->modulate.a, 0.4);
  ASSERT_TRUE(press(tower->element_button("dark")));
  EXPECT_EQ(state->player_dungeon.towers.find("4")->element, "dark");
  EXPECT_DOUBLE_EQ(tower->element_button("dark")->modulate.a, 1.0);
  EXPECT_DOUBLE_EQ(tower->element_button("fire")->modulate.a, 0.4);
  EXPECT_EQ(state->get_dragon_stone(), 0);
}

TEST_F(PvpTest, TheBossPanelShowsTheGuardianAndItsLevelledFigures) {
  // The balance is far above the 9 * 150 = 1350 of the first level-up. The 8650 left would also
  // pay the 1500 for the next level, so it is not a lack of stones that stops the second press.
  state->player_resources.dragon_stone = encrypt(10'000);
  state->player_dungeon.find_boss("manhammer")->level = 9;
  PlayerChallenge& dungeon = open<PlayerChallenge>();
  PlayerBoss* boss = dungeon.boss();
  EXPECT_FALSE(boss->next_button()->visible) << "no boss beaten: no paging";
  EXPECT_FALSE(boss->back_button()->visible);
  EXPECT_EQ(boss->level_label()->text, "LV. 9");
  EXPECT_EQ(boss->cost_label()->text, "1.35K");
  press_within_one_frame(*boss->level_up_button(), 2);
  EXPECT_EQ(state->player_dungeon.find_boss("manhammer")->level, 10);
  EXPECT_EQ(state->get_dragon_stone(), 10'000 - 1350);
  EXPECT_EQ(boss->level_label()->text, "LV. 10");
  // The label holds more text than the figure, so the test searches for the figure and does not
  // compare the whole label.
  EXPECT_NE(boss->health_label()->text.find("22.00K"), std::string::npos) << boss->health_label()->text;
}

TEST_F(PvpTest, NextPagesOnlyPastBeatenBossesAndChoosesTheGuardian) {
  // With three bosses beaten, the pages run from position 0 to 3, the first unbeaten one. Five
  // presses are two more than needed, and the position must stay at 3. Each page turn also stores
  // the boss shown as the selected guardian.
  for (std::size_t i = 0; i < 3; ++i) state->bosses[i].completed = true;
  PlayerChallenge& dungeon = open<PlayerChallenge>();
  PlayerBoss* boss = dungeon.boss();
  ASSERT_TRUE(boss->next_button()->visible);
  EXPECT_TRUE(boss->back_button()->disabled);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(press(boss->next_button()));
  EXPECT_EQ(boss->position(), 3u);
  EXPECT_EQ(state->player_dungeon.selected_boss, "archer");
  ASSERT_TRUE(press(boss->back_button()));
  EXPECT_EQ(state->player_dungeon.selected_boss, "darkwizard");
}

TEST_F(PvpTest, PastTheLastBossNextIsDisabledUntilBack) {
  // With all bosses beaten, paging is stopped by the end of the list and not by an unbeaten boss.
  for (BossProgress& progress : state->bosses) progress.completed = true;
  state->player_dungeon.selected_boss = "darkarchangel";
  PlayerChallenge& dungeon = open<PlayerChallenge>();
  PlayerBoss* boss = dungeon.boss();
  ASSERT_TRUE(press(boss->next_button()));
  EXPECT_EQ(boss->position(), 17u);
  EXPECT_TRUE(boss->next_button()->disabled);
  EXPECT_DOUBLE_EQ(boss->next_button()->modulate.a, 0.5);
  ASSERT_TRUE(press(boss->back_button()));
  EXPECT_FALSE(boss->next_button()->disabled);
  EXPECT_EQ(state->player_dungeon.selected_boss, "archangel");
}

TEST_F(PvpTest, TheLevelTimerStoresTheDungeonLevelOnceTheSumPassesAThreshold) {
  PlayerChallenge& dungeon = open<PlayerChallenge>();
  EXPECT_EQ(dungeon.level_label()->text, "Lv. 1");
  // Tower "1" goes from level 1 to 13, which adds 12 to the starting sum of 23. Level 2 needs 36,
  // so the timer's tick must leave the stored level alone.
  state->player_dungeon.towers.find("1")->level = 13;  // sum 23 + 12 = 35: not yet
  dungeon.level_timer()->timeout.emit();
  EXPECT_EQ(state->player_dungeon.level, 1);
  state->player_dungeon.find_boss("yeti")->level = 2;  // 36
  // The timer is not emitted by hand this time: running the game lets it fire by itself. That one
  // tick stores the level and updates the label and the decorations.
  run_for(1);
  EXPECT_EQ(state->player_dungeon.level, 2);
  EXPECT_EQ(dungeon.level_label()->text, "Lv. 2");
  EXPECT_TRUE(dungeon.decoration(2)->visible);
  EXPECT_FALSE(dungeon.decoration(3)->visible);
}

TEST_F(PvpTest, AfterThreeMatchesTodayTheDungeonCanStillBeLevelledButNotStarted) {
  // Three matches use up the day's limit. The 100 stones are there for the tower, whose first
  // level-up costs 50.
  state->player_dungeon.times_played = 3;
  state->player_resources.dragon_stone = encrypt(100);
  PlayerChallenge& dungeon = open<PlayerChallenge>();
  EXPECT_TRUE(dungeon.boss()->start_button()->disabled);
  // The call goes past the disabled button, so start() has to check the limit itself; no search
  // may appear under the dungeon.
  dungeon.boss()->start();
  EXPECT_FALSE(find<searching>(&dungeon));
  ASSERT_TRUE(press(dungeon.tower(0)->level_up_button()));
  EXPECT_EQ(state->player_dungeon.towers.find("1")->level, 2);
}

TEST_F(PvpTest, TheDungeonsSaveTimerWritesThePlayDataFile) {
  PlayerChallenge& dungeon = open<PlayerChallenge>();
  state->player_dungeon.towers.find("1")->element = "water";
  // Emitting the timeout runs the save at once, without waiting out the timer's interval. The file
  // is then loaded back, so the check covers what was written and not the state in memory.
  dungeon.save_timer()->timeout.emit();
  std::optional<PlayData> stored = save(tree).load_play_data();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->id, "player-1");
  // The play data nests the player's fields under "data", so the element is reached through data,
  // player_dungeon, towers and the slot's key "1".
  const engine::Variant* dungeon_saved = doc::field(doc::field(stored->data, "data"), "player_dungeon");
  EXPECT_EQ(doc::text(doc::field(doc::field(doc::field(dungeon_saved, "towers"), "1"), "element")), "water");
}

}  // namespace
}  // namespace game
