/*
 * Checks the price and limit calculations for items, mostly as tables of cases run through one
 * parameterised test. They work from an item record or plain numbers and need no game state, so
 * there is no state fixture here.
 */
#include <gtest/gtest.h>

#include "equipment_fixture.h"
#include "game/equipment/item_prices.h"

namespace game {
namespace {

// Copies the table's record before setting its level and reforge count, so the table's own record
// is not changed. The kind is worked out from the id, which must be in that table, as the result
// of `find` is used unchecked.
EquipmentRecord item_of(std::int64_t id, std::int64_t level, std::int64_t reforged = 0) {
  EquipmentRecord item = *build_equipment_table(equipment_type_of_id(id))->find(id);
  item.level = encrypt(level);
  item.reforged = encrypt(reforged);
  return item;
}

struct LevelUpCase {
  const char* name;
  std::int64_t id;
  std::int64_t level;
  // The number of levels asked for; `gained` is what the cap leaves of it.
  std::int64_t step;
  std::int64_t price;
  std::int64_t gained;
};

class LevelUpPrice : public ::testing::TestWithParam<LevelUpCase> {};

TEST_P(LevelUpPrice, SumsTheLevelsActuallyGained) {
  const LevelUpCase& c = GetParam();
  EquipmentRecord item = item_of(c.id, c.level);
  EXPECT_EQ(level_up_price(item, c.step), Number(c.price));
  EXPECT_EQ(levels_gained(item, c.step), c.gained);
}

// A level costs 5 × level² for swords and shields and 600 × level² for boots, summed from the
// current level up. Boots going from 48 to 50 pay for levels 48 and 49, while boots already at 50
// gain nothing and cost 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelUpPrice,
    ::testing::Values(LevelUpCase{"sword_L1_S1", 2001, 1, 1, 5, 1}, LevelUpCase{"sword_L10_S5", 2001, 10, 5, 3650, 5},
                      LevelUpCase{"sword_L50_S1", 2001, 50, 1, 12500, 1},
                      LevelUpCase{"shield_L60_S50_no_cap", 3001, 60, 50, 1'837'125, 50},
                      LevelUpCase{"boots_L1_S1", 1001, 1, 1, 600, 1},
                      LevelUpCase{"boots_L49_S1", 1001, 49, 1, 1'440'600, 1},
                      // The cap cuts the step short: only levels 48 and 49 are bought.
                      LevelUpCase{"boots_L48_S5_capped", 1001, 48, 5, 2'823'000, 2},
                      LevelUpCase{"boots_L50_capped", 1022, 50, 5, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ItemPrices, BootsCapAtFifty) {
  EXPECT_FALSE(at_level_cap(item_of(1001, 49)));
  EXPECT_TRUE(at_level_cap(item_of(1001, 50)));
  EXPECT_FALSE(at_level_cap(item_of(2001, 500)));
}

struct ReforgeCase {
  const char* name;
  std::int64_t id;  // 2001 common, 2044 uncommon, 2092 rare, 2121 legendary
  std::int64_t level;
  std::int64_t reforged;
  bool possible;
  std::int64_t price;
};

class Reforge : public ::testing::TestWithParam<ReforgeCase> {};

TEST_P(Reforge, ThresholdAndPrice) {
  const ReforgeCase& c = GetParam();
  EquipmentRecord item = item_of(c.id, c.level, c.reforged);
  EXPECT_EQ(can_reforge(item), c.possible);
  EXPECT_EQ(reforge_price(item), Number(c.price));
}

// An item must be above level 50 × (reforged + 1), which gives 51, 101 and 151 for the first three
// reforges. Boots stop at 50 and so never reach the first of these. The price is worked out even
// when the reforge is not yet possible.
INSTANTIATE_TEST_SUITE_P(Cases, Reforge,
                         ::testing::Values(ReforgeCase{"L50_r0_not_yet", 2001, 50, 0, false, 35'000},
                                           ReforgeCase{"L51_r0", 2001, 51, 0, true, 35'000},
                                           ReforgeCase{"uncommon_L51", 2044, 51, 0, true, 60'000},
                                           ReforgeCase{"rare_r1_L100_not_yet", 2092, 100, 1, false, 190'000},
                                           ReforgeCase{"rare_r1_L101", 2092, 101, 1, true, 190'000},
                                           ReforgeCase{"legendary_r2", 2121, 151, 2, true, 390'000},
                                           ReforgeCase{"boots_never_pass_the_cap", 1001, 50, 0, false, 35'000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemPrices, RecyclePaysEightyFivePerDungeonLevel) {
  EXPECT_EQ(recycle_pay(1), Number(85));
  EXPECT_EQ(recycle_pay(100), Number(8500));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(ItemPrices, HoldPaceQuickensWithTheFinishedWaits) {
  struct Case {
    std::int64_t finished;
    double wait;
  };
  // The first two changes of pace are tested on both sides: 49 finished waits still give the wait
  // passed in and 50 give 0.08, then 99 and 100 likewise. Naming `Case` on the first element fixes
  // the list's type, so the others can be plain braces.
  for (Case c : {Case{0, 0.25}, {49, 0.25}, {50, 0.08}, {99, 0.08}, {100, 0.05}, {200, 0.03}, {320, 0.02}, {450, 0.01},
                 {10'000, 0.01}})
    EXPECT_DOUBLE_EQ(level_up_hold_wait(c.finished, 0.25), c.wait) << c.finished;
}

}  // namespace
}  // namespace game
