// The boss challenge as a player reaches it in a real window under Xvfb: Main opens the hub, the
// boss challenge button opens the list, a row's start button plays the intro and the fight opens
// in the hub. Set CREEPLINE_SHOTS_DIR to keep the shots.

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/arena/boss_challenge.h"
#include "game/battle/deck_sender.h"
#include "game/battle/tower.h"
#include "game/battle/unit_sender.h"
#include "game/modes/boss_layout.h"
#include "game/modes/boss_list_window.h"
#include "game/modes/boss_row.h"
#include "game/modes/boss_transition.h"
#include "game/modes/game_modes.h"
#include "game/shell/menu_entries.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "tests/game/modes/boss_probe.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

// Each test starts from a seeded player and walks the real menus by taps. The state is written
// before the shell opens, so screens built later read it.
class BossInWindow : public ScreensWindow {
 protected:
  void arrange() override {
    Global& g = global(tree);
    g.currentLevel = 12;
    // With the first boss beaten and the second enabled, the chain is part way along.
    g.bosses[0].completed = true;
    g.bosses[1].enable = true;
    // The daily count is held encrypted, so a plain 1 can't be stored here.
    g.daily_bosses[0] = Utils::encrypt(1);
    open_shell_of_a_known_player();
  }

  // Looked up afresh on each call, so no hub pointer outlives a change of screen. Both tests
  // assert it right after the tap on the main entry, before using it.
  GameModes* hub() const { return shell->scenes()->get_node<GameModes>("GameModes"); }

};

TEST_F(BossInWindow, FromMainThroughTheBossListAndTheIntroToTheFight) {
  tap("PlayerUi/Control/Bottom/" + std::string(menu_entries()[kMainEntry].button));
  ASSERT_TRUE(hub());
  Shot entry;
  shoot("hub_next_boss", entry);
  // The rectangle is a position and a size: x 360 to 560, y 338 to 466.
  EXPECT_GT(entry.varied({{360, 338}, {200, 128}}), 2000) << "the next boss on the boss challenge entry";
  tap(hub()->boss_challenge().button);
  ASSERT_TRUE(hub()->boss_list()->visible);
  // The last argument picks the form: false for the normal row, true for the shadow row of the
  // same boss.
  BossRow* row = boss_row_of(*hub(), "manhammer", false);
  ASSERT_TRUE(row);
  Shot list;
  shoot("boss_list", list);
  const engine::Rect2 row_box = row->global_rect();
  EXPECT_GT(list.varied(row_box), 3000) << "the first row's figure, texts and button";
  EXPECT_GT(list.varied(hub()->boss_list()->title()->global_rect()), 100) << "the list's title";

  tap(row->start_button());
  ASSERT_TRUE(hub()->boss_intro()->visible);
  EXPECT_FALSE(hub()->boss_list()->visible);
  EXPECT_EQ(global(tree).game_state, Constants::BOSS_CHALLANGE);
  Shot intro;
  shoot("boss_intro", intro, 45);
  EXPECT_GT(intro.varied(hub()->boss_intro()->name_label()->global_rect()), 200) << "the boss's name";

  // Waits out the intro at 60 frames a second, plus 5 frames of slack; an intro of 2 seconds would
  // give 125 frames. The fight is looked for only after this.
  frames(int(boss_layout::kIntroSeconds * 60) + 5);
  EXPECT_FALSE(hub()->boss_intro()->visible);
  // One tap must give exactly one fight, and front() below needs the list not to be empty.
  ASSERT_EQ(hub_fights(*hub()).size(), 1u);
  auto* fight = dynamic_cast<BossChallenge*>(hub_fights(*hub()).front());
  ASSERT_TRUE(fight);
  ASSERT_TRUE(fight->boss());
  // The full health from the stats table ties the fight to the row that was tapped.
  EXPECT_EQ(fight->boss()->max_health, Number(global(tree).bosses_stats.find("manhammer")->health)) << "the chosen boss";
  ASSERT_FALSE(fight->deck()->senders().empty());
  tap(fight->deck()->senders().front());
  frames(150);  // the creep walks toward the boss under fire
  // After 150 frames, 2.5 seconds at 60 a second, at least one creep must still be in the group.
  EXPECT_FALSE(tree.nodes_in_group("Creeps").empty());
  EXPECT_GT(varied_in_shot("boss_fight", {{0, 64}, {576, 860}}, 0), 3000);
}

TEST_F(BossInWindow, ShadowRowsFollowTheBeatenChainInTheirOwnForm) {
  // Replaces the fixture's partial progress before the hub is opened, so the whole normal chain
  // counts as beaten.
  for (BossProgress& boss : global(tree).bosses) boss.completed = boss.enable = true;
  tap("PlayerUi/Control/Bottom/" + std::string(menu_entries()[kMainEntry].button));
  ASSERT_TRUE(hub());
  Shot entry;
  shoot("hub_next_shadow_boss", entry);
  EXPECT_GT(entry.varied({{360, 338}, {200, 128}}), 2000) << "the next boss's shadow form on the entry";
  tap(hub()->boss_challenge().button);
  // These two rows mark the seam of the list, where the normal form ends and the shadow form
  // begins.
  BossRow* last_normal = boss_row_of(*hub(), "darkarchangel", false);
  BossRow* first_shadow = boss_row_of(*hub(), "manhammer", true);
  ASSERT_TRUE(last_normal && first_shadow);
  // The last normal rows (huge bosses) above the first shadow rows.
  hub()->boss_list()->scroll()->set_scroll({0, last_normal->position().y - 2 * boss_layout::kRowHeight});
  Shot shot;
  shoot("boss_list_shadow", shot);
  const engine::Rect2 list = hub()->boss_list()->scroll()->global_rect();
  const engine::Rect2 shadow_row = first_shadow->global_rect();
  // The scroll above leaves two row heights over the last normal row. The shadow row must lie
  // wholly inside the list's box, or the pixels counted below would not all be its own.
  ASSERT_GE(shadow_row.position.y, list.position.y);
  ASSERT_LE(shadow_row.end().y, list.end().y) << "the first shadow row in view";
  EXPECT_GT(shot.varied(shadow_row), 3000);

  tap(first_shadow->start_button());
  ASSERT_TRUE(hub()->boss_intro()->visible);
  // The tapped row's form has to reach the global state, not just the intro's picture.
  EXPECT_TRUE(global(tree).is_shadow);
  Shot intro;
  shoot("boss_intro_shadow", intro, 45);
  // x runs from 148 to 428, centred on 288, the middle of the 576 wide area used for the fight's
  // shot.
  EXPECT_GT(intro.varied({{148, 300}, {280, 280}}), 3000) << "the shadow form in the middle";
}

}  // namespace
}  // namespace game
