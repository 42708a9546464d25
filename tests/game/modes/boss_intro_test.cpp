// Starting a boss from its row: the intro plays in its normal or shadow form and opens the fight
// once; presses while it runs start nothing.

#include <gtest/gtest.h>

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/timer.h"
#include "engine/services/audio_stream_player.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/ui_testing.h"
#include "game/battle/bosses_berserker_form.h"
#include "game/modes/boss_layout.h"
#include "game/modes/boss_list_window.h"
#include "game/modes/boss_row.h"
#include "game/modes/boss_transition.h"
#include "game/state/constants.h"
#include "game/ui/screen_text.h"
#include "tests/game/modes/boss_probe.h"
#include "tests/game/modes/hub_fixture.h"

namespace game {
namespace {

// Starts bosses through the hub and checks the intro, the selection in the shared state and the
// number of fights. A test first sets the boss chains, since the rows come from them, then opens
// the list, finds a row by key and kind, and presses its button or calls `start_boss` directly.
// `run_intro` then lets game time pass, so each test can compare what holds during the intro with
// what holds after it.
class BossIntroTest : public HubTest {
 protected:
  BossIntroTest() {
    // Well above level 5, where the boss button begins to open the list, so `open_list` can expect
    // it visible.
    state->currentLevel = 40;
    // The first test expects a start to set this player going, so it has to be in the tree before
    // any row is pressed.
    auto* show = tree.root()->add_child_new<engine::AudioStreamPlayer>("BossShow", "Sounds/boss_show.ogg", 2);
    show->add_to_group("sound_effects");
    boss_show = show;
  }

  GameModes& open_list() {
    GameModes& hub = open_hub();
    EXPECT_TRUE(engine::ui_testing::press(hub.boss_challenge().button));
    EXPECT_TRUE(hub.boss_list()->visible);
    return hub;
  }

  // The extra 0.1 seconds carry the clock past the intro's end, so a check afterwards does not
  // depend on the exact last frame.
  void run_intro() { run_game_time(boss_layout::kIntroSeconds + 0.1, 1); }

  engine::AudioStreamPlayer* boss_show = nullptr;
};

TEST_F(BossIntroTest, ANormalStartPlaysTheIntroAndOpensTheFightOnce) {
  GameModes& hub = open_list();
  BossRow* row = boss_row_of(hub, "manhammer", false);
  ASSERT_TRUE(row);
  // Two presses land in the same frame, before the hub can react in a later one; the fight count
  // below shows that only one took effect.
  ASSERT_TRUE(engine::ui_testing::press_within_one_frame(*row->start_button(), 2));
  BossTransition& intro = *hub.boss_intro();
  EXPECT_TRUE(intro.visible);
  EXPECT_FALSE(hub.boss_list()->visible);
  EXPECT_TRUE(boss_show->playing());
  EXPECT_EQ(intro.name_label()->text, "MAN HAMMER");
  EXPECT_TRUE(intro.boss_sprite()->visible);
  EXPECT_EQ(intro.boss_sprite()->animation(), "manhammer");
  EXPECT_FALSE(intro.shadow_form()->visible);
  EXPECT_EQ(state->game_state, Constants::BOSS_CHALLANGE);
  EXPECT_EQ(state->selected_boss, state->bosses.find("manhammer"));
  EXPECT_EQ(state->selected_boss_index, "manhammer");
  EXPECT_EQ(hub_fights(hub).size(), 0u) << "the fight waits for the intro";

  run_intro();
  EXPECT_FALSE(intro.visible);
  EXPECT_EQ(hub_fights(hub).size(), 1u);
  // A second intro's length passes, so a fight queued by the second press would have time to
  // appear and raise the count to 2.
  run_intro();
  EXPECT_EQ(hub_fights(hub).size(), 1u) << "one intro, one fight";
  EXPECT_EQ(intro.parent(), &hub) << "the intro stays for the next start";
}

TEST_F(BossIntroTest, AShadowStartShowsTheShadowFormUnderItsBerserkName) {
  // Shadow rows are listed only once all 18 normal bosses are beaten; with 17 the row looked up
  // below would be null.
  beat_first(state->bosses, 18);
  GameModes& hub = open_list();
  BossRow* row = boss_row_of(hub, "manhammer", true);
  ASSERT_TRUE(row);
  // The shadow rows come after the 18 normal ones, so the list is scrolled to this row, and given
  // a frame, before the pointer press.
  hub.boss_list()->scroll()->set_scroll({0, row->position().y});
  step();
  ASSERT_TRUE(engine::ui_testing::press(row->start_button()));
  BossTransition& intro = *hub.boss_intro();
  EXPECT_TRUE(intro.visible);
  EXPECT_EQ(intro.name_label()->text, upper_case(ScreenText(&tree).tr("BERSERK") + " Man Hammer"));
  EXPECT_FALSE(intro.boss_sprite()->visible);
  EXPECT_TRUE(intro.shadow_form()->visible);
  EXPECT_EQ(intro.shadow_form()->get_node<engine::AnimatedSprite2D>("Pink")->animation(), "manhammer");
  EXPECT_TRUE(state->is_shadow);
  EXPECT_EQ(state->selected_boss, state->shadow_bosses.find("manhammer"));
}

TEST_F(BossIntroTest, StartsDuringTheIntroOrItsFightChangeNothing) {
  beat_first(state->bosses, 18);
  GameModes& hub = open_list();
  BossRow* normal = boss_row_of(hub, "manhammer", false);
  BossRow* shadow = boss_row_of(hub, "manhammer", true);
  ASSERT_TRUE(normal && shadow);
  ASSERT_TRUE(engine::ui_testing::press(normal->start_button()));
  // Taken after the start. No frame runs between here and the second reading, so the two must be
  // exactly equal; a restarted intro would show a different time.
  const double left = hub.boss_intro()->timer()->time_left();

  // Another row in the same moment, from code as from a control.
  shadow->start_button()->pressed.emit();
  // The wizard is unlocked and has wins left, so this refusal can come only from the intro that is
  // already running.
  EXPECT_FALSE(hub.start_boss("wizard"));
  EXPECT_FALSE(state->is_shadow) << "the fight about to open keeps its normal boss";
  EXPECT_EQ(state->selected_boss, state->bosses.find("manhammer"));
  EXPECT_EQ(hub.boss_intro()->timer()->time_left(), left);

  run_intro();
  ASSERT_EQ(hub_fights(hub).size(), 1u);
  EXPECT_FALSE(hub.start_boss("wizard")) << "the fight is still on";
  EXPECT_FALSE(hub.boss_intro()->visible);

  // Once the fight has gone (a repeat win leaves the player in the hub) the next start plays.
  hub_fights(hub).front()->queue_free();
  // `queue_free` removes the fight at the end of a frame; until then the hub would still hold it
  // and refuse the next start.
  step();
  EXPECT_TRUE(hub.start_boss("manhammer"));
  EXPECT_TRUE(hub.boss_intro()->visible);
}

TEST_F(BossIntroTest, LockedAndSpentBossesStartNothingWhateverAsksForThem) {
  // With one boss beaten, indexes 0 and 1 are unlocked, so the dark wizard further down the chain
  // stays locked.
  beat_first(state->bosses, 1);
  set_wins_today(0, 3);
  GameModes& hub = open_list();
  BossRow* locked = boss_row_of(hub, "darkwizard", false);
  ASSERT_TRUE(locked);
  // The press must report success, so the start is what refuses the boss, not a button that cannot
  // be reached.
  EXPECT_TRUE(engine::ui_testing::press(locked->start_button()));
  EXPECT_FALSE(hub.start_boss("manhammer")) << "three wins today, even without its row";
  EXPECT_FALSE(hub.boss_intro()->visible);
  EXPECT_TRUE(hub.boss_list()->visible);
  EXPECT_EQ(state->game_state, Constants::GAME_MODE_SELECTION);
  // Waits as long as a real intro would take, so a fight opened late would be counted too.
  run_intro();
  EXPECT_EQ(hub_fights(hub).size(), 0u);
}

}  // namespace
}  // namespace game
