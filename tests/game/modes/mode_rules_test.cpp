// The hub's gates at their boundaries and the alpha banner's day count.

#include <gtest/gtest.h>

#include "game/modes/mode_rules.h"

namespace game {
namespace {

// Rows come in neighbours around each threshold: level 4 against 5 for the boss challenge, 19
// against 20 for pvp, a deck of 4 against 3 for the notice. The dragon raid is expected open after
// 2 raids and shut after 3, and shut too in the row with 3 cards and no raids.
TEST(ModeGates, OpenAtTheirBoundaries) {
  struct Case {
    std::int64_t level;
    std::size_t deck;
    std::int64_t raids;
    ModeGates expected;
  };
  const Case cases[] = {
      {4, 4, 0, {.boss_challenge = false, .pvp = false, .dragon_raid = true, .deck_notice = false}},
      {5, 4, 0, {.boss_challenge = true, .pvp = false, .dragon_raid = true, .deck_notice = false}},
      {19, 4, 2, {.boss_challenge = true, .pvp = false, .dragon_raid = true, .deck_notice = false}},
      {20, 4, 3, {.boss_challenge = true, .pvp = true, .dragon_raid = false, .deck_notice = false}},
      {20, 3, 0, {.boss_challenge = true, .pvp = true, .dragon_raid = false, .deck_notice = true}},
      {1, 0, 0, {.boss_challenge = false, .pvp = false, .dragon_raid = false, .deck_notice = true}},
  };
  for (const Case& c : cases) {
    const ModeGates got = mode_gates(c.level, c.deck, c.raids);
    // The checks below don't stop the loop, so the trace tells which row a failure belongs to.
    SCOPED_TRACE(testing::Message() << "level " << c.level << " deck " << c.deck << " raids " << c.raids);
    EXPECT_EQ(got.boss_challenge, c.expected.boss_challenge);
    EXPECT_EQ(got.pvp, c.expected.pvp);
    EXPECT_EQ(got.dragon_raid, c.expected.dragon_raid);
    EXPECT_EQ(got.deck_notice, c.expected.deck_notice);
  }
}

TEST(AlphaDaysLeft, CountsWholeDaysTowardZero) {
  constexpr std::int64_t day = 24 * 60 * 60;
  // Two days and 5 seconds remain; the spare seconds are dropped.
  EXPECT_EQ(alpha_days_left(kAlphaEndUnix - 2 * day - 5), 2);
  EXPECT_EQ(alpha_days_left(kAlphaEndUnix - day + 1), 0);
  // 86,399 seconds past the end still gives 0, where rounding down would give -1.
  EXPECT_EQ(alpha_days_left(kAlphaEndUnix + day - 1), 0);
  EXPECT_EQ(alpha_days_left(kAlphaEndUnix + 3 * day + 7), -3);
}

}  // namespace
}  // namespace game
