/*
 * Checks the commander catalogue and the rules that act on its records: experience ticks, idle
 * rewards, level-ups, battle bonuses and the row shown for a commander. Tables come from
 * AvatarsData or build_commander_table and are changed in place through the pointers find returns,
 * so each test works on its own copy. Experience tests start from a default CommanderRecord, which
 * has level 1 and a threshold of 2000. Gained experience fills the bar up to next_level, the
 * surplus waits in hold_exp, and a level-up pours that surplus into the next bar.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/avatars_data.h"
#include "game/data/commander_rules.h"

namespace game {
namespace {

TEST(CommanderCatalogue, HoldsIds2To30InRarityBlocks) {
  CommanderTable table = AvatarsData().get_data();
  ASSERT_EQ(table.size(), 29u);
  EXPECT_FALSE(table.has(1));
  std::int64_t expected_id = 2;
  std::map<std::string, int> per_rarity;
  const std::map<std::string, double> coefficients{
      {"common", 0.1}, {"uncommon", 0.2}, {"rare", 0.22}, {"legendary", 0.27}};
  for (const CommanderRecord& commander : table) {
    SCOPED_TRACE(commander.id);
    // The running counter checks order as well as content: iteration must start at id 2 and rise
    // by one without a gap.
    EXPECT_EQ(commander.id, expected_id++);
    ++per_rarity[commander.type];
    // The blocks hold ids 2-10, 11-19, 20-27 and 28-30, which gives the 9, 9, 8 and 3 counted
    // after the loop.
    const char* block = commander.id <= 10 ? "common" : commander.id <= 19 ? "uncommon" : commander.id <= 27 ? "rare" : "legendary";
    EXPECT_EQ(commander.type, block);
    EXPECT_DOUBLE_EQ(commander.coef, coefficients.at(commander.type));
    EXPECT_EQ(commander.avaliable, commander.id <= 4);
    EXPECT_EQ(commander.hold_exp, 0);
    EXPECT_EQ(commander.experience, 0);
    EXPECT_EQ(commander.next_level, 2000);
    EXPECT_FALSE(commander.equipped);
    EXPECT_EQ(commander.level.text(), "1");
    EXPECT_EQ(commander.texture, "Sprites/Avatars/avatar (" + std::to_string(commander.id) + ").png");
  }
  EXPECT_EQ(per_rarity, (std::map<std::string, int>{{"common", 9}, {"uncommon", 9}, {"rare", 8}, {"legendary", 3}}));
  const CommanderStats& two = table.find(2)->stats;
  EXPECT_EQ(std::make_tuple(two.attack, two.defense, two.health), std::make_tuple(0, 5, 0));
  const CommanderStats& thirty = table.find(30)->stats;
  EXPECT_EQ(std::make_tuple(thirty.attack, thirty.defense, thirty.health), std::make_tuple(50, 35, 35));
}

TEST(CommanderCatalogue, EachCallBuildsNewRecords) {
  AvatarsData avatars;
  CommanderTable first = avatars.get_data();
  first.find(2)->level = AsciiNumber(9);
  first.find(2)->experience = 77;
  EXPECT_EQ(avatars.get_data().find(2)->level.text(), "1");
  EXPECT_EQ(avatars.get_data().find(2)->experience, 0);
}

TEST(CommanderExperience, TickGrowsWithTheCampaignLevel) {
  // The cases fit level / 14 cut to a whole number, with 5 as the lowest tick: 83 / 14 cuts to 5,
  // 84 / 14 is 6 and 1400 / 14 is 100.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{1, 5}, {83, 5}, {84, 6}, {97, 6}, {98, 7}, {1400, 100}};
  for (const auto& [level, tick] : cases) EXPECT_EQ(commander_experience_per_tick(level), tick) << level;
}

// The reward is whole minutes times the tick for that level: 600,000 ms is 10 minutes, and level
// 98 has a tick of 7, so 70. A negative time away pays 0, and a real-valued time gives the same
// result as a whole one.
TEST(CommanderExperience, IdleRewardPaysEachWholeMinuteAway) {
  struct Case {
    std::int64_t level;
    Number ms_away;
    std::int64_t expected;
  };
  const Case cases[] = {
      {1, 59'999, 0}, {1, 60'000, 5}, {1, 60'000.0, 5}, {98, 600'000, 70}, {1, -120'000, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(commander_idle_experience(c.level, c.ms_away), c.expected) << c.ms_away.text();
}

TEST(CommanderExperience, GainFillsTheBarAndHoldsTheRest) {
  struct Case {
    Number experience, hold_exp, amount;
    Number expected_experience, expected_hold;
  };
  const Case cases[] = {
      {1998, 0, 5, 2000, 3},     // two below the threshold: the bar fills, three are held
      {2000, 3, 5, 2000, 8},     // a full bar sends everything to the held experience
      {1995, 0, 5, 2000, 0},     // exactly the rest fills the bar with nothing held
      {0, 0, 5, 5, 0},
      {1999, 0, 2.5, 2000, 1},   // the held part is cut to a whole number
  };
  // A gain never raises the level or the threshold, even when it fills the bar; that takes a
  // separate level_up_commander call.
  for (const Case& c : cases) {
    CommanderRecord commander;
    commander.experience = c.experience;
    commander.hold_exp = c.hold_exp;
    add_commander_experience(commander, c.amount);
    EXPECT_EQ(commander.experience, c.expected_experience) << c.experience.text();
    EXPECT_EQ(commander.hold_exp, c.expected_hold) << c.experience.text();
    EXPECT_EQ(commander.level.text(), "1");
    EXPECT_EQ(commander.next_level, 2000);
  }
}

// Number remembers whether it holds a whole or a real value. Adding a whole 5 to a real 100 must
// leave a real 105, so the sum takes its kind from the bar and not from the amount.
TEST(CommanderExperience, GainKeepsTheKindOfARealBar) {
  CommanderRecord commander;
  commander.experience = 100.0;  // as read back from JSON
  add_commander_experience(commander, 5);
  EXPECT_TRUE(commander.experience.is_real());
  EXPECT_EQ(commander.experience, 105);
}

TEST(CommanderLevelUp, RestartsTheBarFromHeldExperience) {
  struct Case {
    Number hold_exp;
    Number expected_experience, expected_hold;
  };
  const Case cases[] = {
      {0, 0, 0},           // nothing held: an empty bar
      {100, 100, 0},       // less than the new threshold: all of it goes to the bar
      {5000, 2140, 2860},  // enough for a full bar again at once
  };
  for (const Case& c : cases) {
    CommanderRecord commander;
    // The bar has to stand at next_level before a level-up is allowed, so it is filled to the
    // default 2000 first.
    commander.experience = 2000;
    commander.hold_exp = c.hold_exp;
    ASSERT_TRUE(can_level_up_commander(commander));
    level_up_commander(commander);
    EXPECT_EQ(commander.level.text(), "2");
    EXPECT_EQ(commander.next_level, 2140);
    EXPECT_EQ(commander.experience, c.expected_experience);
    EXPECT_EQ(commander.hold_exp, c.expected_hold);
    // With 5000 held, 2140 fills the new bar and 2860 stays held, so a second level-up is possible
    // straight away. The smaller cases leave the bar short of 2140.
    EXPECT_EQ(can_level_up_commander(commander), c.expected_experience == 2140);
  }
}

TEST(CommanderLevelUp, ThresholdGrowsBySevenPerCentCutEachTime) {
  CommanderRecord commander;
  // The cut value is the base of the next step, so fractions don't carry over: 2140 × 1.07 =
  // 2289.8 becomes 2289, and 2289 × 1.07 = 2449.23 becomes 2449.
  const std::int64_t thresholds[] = {2140, 2289, 2449, 2620, 2803};
  for (std::int64_t threshold : thresholds) {
    commander.experience = commander.next_level;
    level_up_commander(commander);
    EXPECT_EQ(commander.next_level, threshold);
    EXPECT_TRUE(commander.next_level.is_whole());
  }
  EXPECT_EQ(decrypt(commander.level), 6);
}

TEST(CommanderLevelUp, HighestLevelAmongAllCommandersIsReported) {
  CommanderTable table = build_commander_table();
  EXPECT_EQ(highest_commander_level(table), 1);
  table.find(5)->level = AsciiNumber(7);
  table.find(2)->level = AsciiNumber(3);
  EXPECT_EQ(highest_commander_level(table), 7);
  // An empty table reports level 1, not 0.
  EXPECT_EQ(highest_commander_level(CommanderTable{}), 1);
}

// The percentage is coef × level × weight: commander 30 at level 3 with weight 35 gives 0.27 × 3 ×
// 35 = 28.35. Battle cuts that to 28 while the caption keeps the fraction, so commander 2 at level
// 1 shows + 0.5% but adds 0 in battle.
TEST(CommanderBonus, BattleUsesTheWholePartAndTheRowShowsTheProduct) {
  struct Case {
    std::int64_t id, level, weight;
    double percent;
    std::int64_t whole;
    const char* caption;
  };
  const Case cases[] = {
      {2, 1, 5, 0.5, 0, "+ 0.5%"},
      {2, 2, 5, 1, 1, "+ 1%"},
      {30, 3, 35, 28.35, 28, "+ 28.35%"},
      {20, 10, 25, 55, 55, "+ 55%"},
  };
  CommanderTable table = build_commander_table();
  for (const Case& c : cases) {
    CommanderRecord& commander = *table.find(c.id);
    commander.level = AsciiNumber(c.level);
    EXPECT_NEAR(commander_bonus_percent(commander, c.weight), c.percent, 1e-9);
    EXPECT_EQ(commander_whole_bonus_percent(commander, c.weight), c.whole);
    EXPECT_EQ(commander_bonus_caption(commander, c.weight), c.caption);
  }
}

TEST(CommanderRow, BarSelectionAndBorder) {
  CommanderRecord commander;
  commander.experience = 500;
  EXPECT_DOUBLE_EQ(commander_experience_bar(commander), 25);
  // A threshold of 0 must give an empty bar instead of a division by zero.
  commander.next_level = 0;
  EXPECT_DOUBLE_EQ(commander_experience_bar(commander), 0);

  CommanderTable table = build_commander_table();
  ASSERT_TRUE(select_commander(table, 3));
  // Selecting 4 after 3 must also clear the flag on 3, so at most one commander is equipped.
  ASSERT_TRUE(select_commander(table, 4));
  for (const CommanderRecord& c : table) EXPECT_EQ(c.equipped, c.id == 4) << c.id;
  // An unknown id is refused before the current choice is touched: commander 4 stays equipped.
  EXPECT_FALSE(select_commander(table, 99));
  EXPECT_TRUE(table.find(4)->equipped);

  EXPECT_EQ(commander_border_color("common"), engine::Color::rgb8(0xa5, 0xa5, 0xa5));
  EXPECT_EQ(commander_border_color("uncommon"), engine::Color::rgb8(0x57, 0xa0, 0xff));
  EXPECT_EQ(commander_border_color("rare"), (engine::Color{1, 1, 0, 1}));
  EXPECT_EQ(commander_border_color("legendary"), engine::Color::rgb8(0xff, 0x95, 0x00));
}

}  // namespace
}  // namespace game
