// Which boss starts the hub lets through, and what a start writes.

#include <gtest/gtest.h>

#include "game/modes/boss_start.h"
#include "game/modes/game_modes.h"
#include "game/state/constants.h"
#include "game/state/utils.h"
#include "tests/game/modes/hub_fixture.h"

namespace game {
namespace {

using BossStartTest = HubTest;

// Calls `check_boss_start` on a prepared state, then makes real starts through the hub to see what
// they write. The rules differ by chain: a normal boss may be fought again until it has three wins
// today, while a shadow boss is closed once beaten. The cases share one state, so each sets the
// chain entry and win count it relies on.
TEST_F(BossStartTest, RefusesWhatMayNotBeFoughtNow) {
  struct Case {
    const char* what;
    const char* key;
    bool shadow;
    bool enable, completed;
    std::int64_t wins_today;
    BossStart expected;
  };
  const Case cases[] = {
      {"an unlocked boss", "manhammer", false, true, false, 0, BossStart::Allowed},
      {"a locked boss", "archer", false, false, false, 0, BossStart::Locked},
      {"no such boss", "nobody", false, true, false, 0, BossStart::UnknownBoss},
      {"a beaten boss with wins left", "manhammer", false, true, true, 2, BossStart::Allowed},
      {"a beaten boss with 3 wins today", "manhammer", false, true, true, 3, BossStart::DailyWinsUsed},
      {"a shadow boss not yet beaten", "manhammer", true, true, false, 3, BossStart::Allowed},
      {"a beaten shadow boss", "manhammer", true, true, true, 0, BossStart::ShadowBeaten},
      {"a locked shadow boss", "archer", true, false, false, 0, BossStart::Locked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global& g = *state;
    // The unknown key finds no entry, so nothing is set up for it and the check has to refuse the
    // name itself.
    if (BossProgress* boss = (c.shadow ? g.shadow_bosses : g.bosses).find(c.key)) {
      boss->enable = c.enable;
      boss->completed = c.completed;
    }
    // The count is kept by key and set for shadow cases too: three wins over the normal Man Hammer
    // must not close his unbeaten shadow form.
    if (AsciiNumber* wins = g.daily_bosses.find(c.key)) *wins = Utils::encrypt(c.wins_today);
    EXPECT_EQ(check_boss_start(g, c.key, c.shadow), c.expected);
  }
}

TEST_F(BossStartTest, AStartChoosesTheBossAndARefusalOnlySetsTheShadowFlag) {
  GameModes& hub = open_hub();
  // A marker value that no start would write, so any change to the index shows up below.
  state->selected_boss_index = "before";
  EXPECT_FALSE(hub.start_boss("archer", true));
  EXPECT_TRUE(state->is_shadow);
  EXPECT_EQ(state->game_state, Constants::GAME_MODE_SELECTION);
  EXPECT_EQ(state->selected_boss_index, "before");

  ASSERT_TRUE(hub.start_boss("manhammer", true));
  EXPECT_EQ(state->selected_boss, state->shadow_bosses.find("manhammer"));
  EXPECT_EQ(state->selected_boss_index, "before") << "a shadow start keeps the index";
  GameModes& next_hub = open_hub();  // the shadow fight's intro holds the first hub
  ASSERT_TRUE(next_hub.start_boss("manhammer"));
  EXPECT_FALSE(state->is_shadow);
  EXPECT_EQ(state->selected_boss, state->bosses.find("manhammer"));
  EXPECT_EQ(state->selected_boss_index, "manhammer");
  EXPECT_EQ(state->game_state, Constants::BOSS_CHALLANGE);
}

}  // namespace
}  // namespace game
