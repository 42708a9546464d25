/*
 * Checks the rune catalogue and the effects computed from it: rune values, percentages, the idle
 * reward, critical hits and potions. A rune's value is its level times its coefficient. Effects
 * read the rune from a RuneTable by id, and most of them count only once the rune is marked
 * created; potion strength and time glass seconds depend on the level alone. Most tests get their
 * table from runes_with, which sets up one rune and leaves the others as built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "game/data/rune_effects.h"
#include "game/data/runes_data.h"

namespace game {
namespace {

// The id must be in the catalogue, since the result of find is dereferenced unchecked. The level
// is stored as given, without clamping.
RuneTable runes_with(std::int64_t id, bool created, std::int64_t level) {
  RuneTable runes = build_rune_table();
  RuneRecord& rune = *runes.find(id);
  rune.created = created;
  rune.level = AsciiNumber(level);
  return runes;
}

TEST(RuneCatalogue, TwentyUnforgedRunesFivePerRarity) {
  RuneTable runes = RunesData().get_data();
  ASSERT_EQ(runes.size(), 20u);
  std::int64_t expected_id = 7001;
  std::map<std::string, int> per_rarity;
  for (const RuneRecord& rune : runes) {
    SCOPED_TRACE(rune.id);
    EXPECT_EQ(rune.id, expected_id++);
    EXPECT_FALSE(rune.created);
    EXPECT_EQ(rune.level.text(), "1");
    const std::string number = std::to_string(rune.id - 7000);
    EXPECT_EQ(rune.texture, "Sprites/UI/Runes/" + std::to_string(rune.id) + ".png");
    EXPECT_EQ(rune.desc, "RUNE_" + number);
    EXPECT_EQ(rune.name, "RUNE_NAME_" + number);
    ++per_rarity[rune.rarity];
  }
  EXPECT_EQ(per_rarity, (std::map<std::string, int>{{"common", 5}, {"uncommon", 5}, {"rare", 5}, {"legendary", 5}}));
}

TEST(RuneCatalogue, CoefficientsGiveTheValuesAtLevelsOneAndHundred) {
  const std::set<std::int64_t> half{7002, 7003, 7005, 7006, 7007, 7008, 7009, 7010, 7015};
  const std::set<std::int64_t> one{7004, 7011, 7012, 7013, 7014, 7016, 7017, 7018, 7020};
  RuneTable runes = build_rune_table();
  for (RuneRecord& rune : runes) {
    SCOPED_TRACE(rune.id);
    const double coef = rune.id == 7001 ? 0.12 : rune.id == 7019 ? 0.015 : half.count(rune.id) ? 0.5 : 1;
    // The expression above falls back to 1 for an id in neither set, so this line makes sure that
    // a new id is listed on purpose.
    EXPECT_TRUE(rune.id == 7001 || rune.id == 7019 || half.count(rune.id) || one.count(rune.id));
    EXPECT_DOUBLE_EQ(rune.level_coeficient, coef);
    EXPECT_DOUBLE_EQ(rune_value(rune), coef);
    // The loop takes records by non-const reference, so the level is changed in the local table
    // and then read back by rune_value.
    rune.level = AsciiNumber(100);
    EXPECT_NEAR(rune_value(rune), coef * 100, 1e-9);
  }
}

TEST(RuneCatalogue, EachCallBuildsNewRecords) {
  RunesData data;
  RuneTable first = data.get_data();
  first.find(7001)->created = true;
  EXPECT_FALSE(data.get_data().find(7001)->created);
}

TEST(RuneLevels, WrittenLevelsAreCutIntoOneToHundred) {
  // Fractions are cut, not rounded: 37.9 gives 37. Values below 1, negative ones included, give 1.
  const std::pair<Number, std::int64_t> cases[] = {{150, 100}, {100, 100}, {37, 37}, {37.9, 37}, {1, 1}, {0, 1}, {-5, 1}};
  for (const auto& [level, expected] : cases) EXPECT_EQ(clamp_rune_level(level), expected) << level.text();
}

TEST(RuneLevels, ARuneActsAtItsStoredLevel) {
  // Copies the record while the temporary table still exists; a pointer or reference to it would
  // dangle after this line.
  RuneRecord rune = *build_rune_table().find(7002);
  rune.level = AsciiNumber(150);
  // Reading applies the lower limit but not the upper one: a stored 150 acts as 150 and gives 150
  // × 0.5 = 75, while a stored 0 acts as 1.
  EXPECT_EQ(rune_level(rune), 150);
  EXPECT_DOUBLE_EQ(rune_value(rune), 75);
  rune.level = AsciiNumber(0);
  EXPECT_EQ(rune_level(rune), 1);
}

TEST(RuneLevels, OnlyForgedRunesHaveAValue) {
  EXPECT_FALSE(forged_rune_value(runes_with(7001, false, 100), 7001));
  EXPECT_DOUBLE_EQ(*forged_rune_value(runes_with(7001, true, 1), 7001), 0.12);
  // An unknown id and an empty table give no value, just like an unforged rune.
  EXPECT_FALSE(forged_rune_value(build_rune_table(), 7999));
  EXPECT_FALSE(forged_rune_value(RuneTable{}, 7001));
}

TEST(RunePercent, WholeBasesDivideWithWholeNumberDivision) {
  struct Case {
    Number base;
    double v;
    Number expected;
  };
  const Case cases[] = {
      {250, 4, 8},        // 250 / 100 is 2
      {99, 50, 0},        // 99 / 100 is 0
      {80, 50, 0},        // an attack of 80 gains nothing from any level
      {250.0, 0.5, 1.25}, // a real base divides exactly
      {-250, 1, -2},      // cut toward zero
  };
  for (const Case& c : cases) {
    const Number result = percent_of(c.base, c.v);
    EXPECT_EQ(result, c.expected) << c.base.text() << " " << c.v;
    // The result is real even when the base was whole and the division was cut.
    EXPECT_TRUE(result.is_real());
  }
  // 250 / 100 cuts to 2 and 2 × 5 = 10, hence 260 and not 262.5.
  EXPECT_EQ(raised_by_percent(250, 5), 260);
  EXPECT_EQ(lowered_by_percent(1000, 0.5), 995);
  EXPECT_EQ(lowered_by_percent(1000.0, 50), 500);
}

TEST(RuneIdleReward, ForgedRuneRaisesEachAmount) {
  const Number unchanged = idle_reward_with_rune(1234, runes_with(7013, false, 10));
  EXPECT_EQ(unchanged, 1234);
  // Without the forged rune the amount comes back with its whole kind intact.
  EXPECT_TRUE(unchanged.is_whole());
  EXPECT_EQ(idle_reward_with_rune(1234, runes_with(7013, true, 10)), 1354);  // 1234 + 10 × 12
  EXPECT_EQ(idle_reward_with_rune(99, runes_with(7013, true, 100)), 99);
}

// A hit is critical when the entry drawn from the list is 1. Level 100 gives v = 50, so 51 of 102
// entries are ones; even level 1, where v cuts to 0, leaves one.
TEST(RuneCritical, ListHoldsOnePlusTheCutValueInOneHundredAndTwo) {
  struct Case {
    bool created;
    std::int64_t level;
    std::size_t size;
    long ones;
  };
  const Case cases[] = {
      {false, 100, 101, 0},  // without the rune no hit is critical
      {true, 1, 102, 1},     // v 0.5 cuts to 0
      {true, 3, 102, 2},     // v 1.5 cuts to 1
      {true, 100, 102, 51},
  };
  for (const Case& c : cases) {
    const std::vector<int> list = critical_hit_list(runes_with(7015, c.created, c.level));
    EXPECT_EQ(list.size(), c.size) << c.level;
    EXPECT_EQ(std::count(list.begin(), list.end(), 1), c.ones) << c.level;
    EXPECT_EQ(std::count(list.begin(), list.end(), 0), static_cast<long>(c.size) - c.ones) << c.level;
  }
}

TEST(RuneCritical, RollDrawsFromTheList) {
  // The fixed seed makes the run repeatable. About 5,000 of 10,000 draws should hit, and the
  // limits lie some ten standard deviations away.
  engine::Random random(20261231);
  const RuneTable unforged = runes_with(7015, false, 100);
  const RuneTable full = runes_with(7015, true, 100);
  int unforged_hits = 0;
  int full_hits = 0;
  for (int i = 0; i < 10'000; ++i) {
    unforged_hits += roll_critical_hit(unforged, random);
    full_hits += roll_critical_hit(full, random);
  }
  EXPECT_EQ(unforged_hits, 0);
  EXPECT_GT(full_hits, 4'500);  // 51 in 102
  EXPECT_LT(full_hits, 5'500);
}

// The values fit (35 + level) / 100 for strength and 1.5 + 0.015 × level for seconds: level 50
// gives 0.85 and 2.25.
TEST(RunePotions, StrengthAndTimeGlassFollowTheLevelForgedOrNot) {
  struct Case {
    bool created;
    std::int64_t level;
    double strength;
    double glass_seconds;
  };
  const Case cases[] = {{false, 1, 0.36, 1.515}, {true, 1, 0.36, 1.515}, {false, 100, 1.35, 3}, {true, 50, 0.85, 2.25}};
  for (const Case& c : cases) {
    for (std::int64_t potion : {7016, 7017, 7018, 7020})
      EXPECT_NEAR(potion_strength(runes_with(potion, c.created, c.level), potion), c.strength, 1e-9) << potion;
    EXPECT_NEAR(time_glass_seconds(runes_with(7019, c.created, c.level)), c.glass_seconds, 1e-9);
  }
  // A table without the rune counts as level 1.
  EXPECT_NEAR(potion_strength(RuneTable{}, 7016), 0.36, 1e-9);
  EXPECT_NEAR(time_glass_seconds(RuneTable{}), 1.515, 1e-9);
}

TEST(RunePotions, BoardValuesAndPotionNames) {
  RuneTable runes = build_rune_table();
  runes.find(7001)->level = AsciiNumber(10);
  EXPECT_NEAR(rune_board_value(*runes.find(7001)), 1.2, 1e-9);
  // The board shows potion strength as a percentage, 0.36 × 100, but the time glass in seconds and
  // other runes by their plain value.
  EXPECT_NEAR(rune_board_value(*runes.find(7016)), 36, 1e-9);
  EXPECT_NEAR(rune_board_value(*runes.find(7019)), 1.515, 1e-9);
  EXPECT_NEAR(rune_board_value(*runes.find(7015)), 0.5, 1e-9);

  const std::pair<std::int64_t, const char*> potions[] = {
      {7016, "health_potion"},     {7017, "speed_potion"},  {7018, "defense_potion"},
      {7019, "time_glass_potion"}, {7020, "attack_potion"}, {7015, ""},
  };
  for (const auto& [rune, potion] : potions) {
    EXPECT_EQ(potion_of_rune(rune), potion);
    // An empty potion name marks a rune that is no potion, so both functions must agree on each
    // id.
    EXPECT_EQ(is_potion_rune(rune), *potion != '\0');
  }
}

}  // namespace
}  // namespace game
