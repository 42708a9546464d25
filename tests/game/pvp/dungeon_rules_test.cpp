// The own dungeon's level-up costs and the dungeon level its levels give.

#include <gtest/gtest.h>

#include "game/pvp/dungeon_rules.h"

namespace game::pvp {
namespace {

// The cases fit costs linear in the current level: 50 stones a level for a tower and 150 for a
// boss, so level 3 costs 150 and 450.
TEST(DungeonRules, LevelUpCostsRiseWithTheCurrentLevel) {
  struct Case { std::int64_t level, tower, boss; };
  for (Case c : {Case{1, 50, 150}, Case{3, 150, 450}, Case{10, 500, 1500}}) {
    EXPECT_EQ(tower_level_up_cost(c.level), c.tower) << c.level;
    EXPECT_EQ(boss_level_up_cost(c.level), c.boss) << c.level;
  }
}

TEST(DungeonRules, ALevelIsReachedOnlyAboveItsThreshold) {
  struct Case { std::int64_t sum, level; };
  // Pairs of neighbouring sums pin each edge from both sides: 35/36, 50/51, 75/76 and 100/101. The
  // sum of 5000 shows that level 5 is not followed by a sixth.
  for (Case c : {Case{23, 1}, Case{35, 1}, Case{36, 2}, Case{50, 2}, Case{51, 3}, Case{75, 3}, Case{76, 4},
                 Case{100, 4}, Case{101, 5}, Case{5000, 5}}) {
    EXPECT_EQ(dungeon_level(c.sum), c.level) << c.sum;
  }
}

TEST(DungeonRules, ANewDungeonSumsTo23AndThirteenMoreLevelsReachLevelTwo) {
  PvpDungeon dungeon;
  EXPECT_EQ(level_sum(dungeon), 23);
  EXPECT_EQ(dungeon_level(level_sum(dungeon)), 1);
  // Tower and boss levels count alike in the sum: 23 + 5 + 8 = 36, the first sum that gives level
  // 2.
  dungeon.towers.values[0].level += 5;
  dungeon.find_boss("yeti")->level += 8;
  EXPECT_EQ(level_sum(dungeon), 36);
  EXPECT_EQ(dungeon_level(level_sum(dungeon)), 2);
}

}  // namespace
}  // namespace game::pvp
