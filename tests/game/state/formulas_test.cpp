// The stat formulas with their worked numbers, whole-versus-real kinds included.

#include <gtest/gtest.h>

#include "state_fixture.h"

namespace game {
namespace {

// Checks the stat arithmetic of Global with figures small enough to redo by hand. The fixture
// gives the commander level 10, weight 5 and coefficient 0.1, which makes a bonus of 5, and that
// bonus feeds into the base stats. The tests change the shared state, such as the rebirth count or
// the owned items, then call a formula and compare the result. Several also check whether the
// Number is whole or real, since whole steps cut fractions and so change the outcome.
class FormulasTest : public StateTest {
 protected:
  FormulasTest() { set_commander(10, 5, 0.1); }

  // All three weights get the same value, so attack and defense can be checked against one figure.
  // The current avatar must already be in Avatars, because the result of find is dereferenced at
  // once.
  void set_commander(std::int64_t level, std::int64_t weight, double coef) {
    CommanderRecord& commander = *state->Avatars.find(state->avatar);
    commander.level = encrypt(level);
    commander.stats = {weight, weight, weight};
    commander.coef = coef;
  }

  static EquipmentRecord item(std::int64_t id, std::int64_t base, double coefficient, std::int64_t level,
                              std::int64_t reforged, std::int64_t fire_def = 0) {
    // Level and reforged are overwritten after the template is built, in the encrypted form the
    // record stores. Fire is the one element that can get a defence here.
    EquipmentRecord record = make_equipment_template(id, "sword", "", "Test", "common", base, coefficient,
                                                     ElementDefences{fire_def, 0, 0, 0});
    record.level = encrypt(level);
    record.reforged = encrypt(reforged);
    return record;
  }
};

TEST_F(FormulasTest, CommanderBonus) {
  EXPECT_EQ(state->calculate_commander_increase_stats("attack"), 5);
  EXPECT_TRUE(state->calculate_commander_increase_stats("attack").is_whole());
  // 3 × 7 × 0.1 is 2.1, which is cut to 2. Speed gets no commander bonus even with every weight at
  // 7.
  set_commander(3, 7, 0.1);
  EXPECT_EQ(state->calculate_commander_increase_stats("defense"), 2);
  EXPECT_EQ(state->calculate_commander_increase_stats("speed"), 0);
}

TEST_F(FormulasTest, BaseStat) {
  struct Case {
    const char* name;
    Number stats;
    std::int64_t rank, rebirths;
    Number expected;
  };
  const Case cases[] = {
      {"rank 2 cuts the bonus after the hundredths", 450, 2, 0, 660},
      {"rank 0", 450, 0, 0, 470},
      {"rank 1 adds a fifth", 450, 1, 0, 565},
      {"a fifth is cut", 451, 1, 0, 566},
      {"below 100 gets no bonus", 90, 0, 0, 90},
      {"one rebirth doubles", 450, 0, 1, 945},
  };
  for (const Case& c : cases) {
    state->reborn.quantity = c.rebirths;
    // Each rank adds a fifth of the stat, one rebirth doubles it, and the commander's 5 is then
    // added per full hundred. For 450 at rank 2: 450 + 180 = 630, six full hundreds add 30, so
    // 660. Counting 6.3 hundreds would give 661.
    Number result = state->calculate_base_stats(c.stats, encrypt(c.rank), "attack");
    EXPECT_EQ(result, c.expected) << c.name;
    EXPECT_TRUE(result.is_whole()) << c.name;
  }
  // The last row leaves one rebirth set, which would double the figure below. Speed takes the
  // rank's 180 but no commander bonus, hence 630 and not 660.
  state->reborn.quantity = 0;
  EXPECT_EQ(state->calculate_base_stats(450, encrypt(2), "speed"), 630);
}

TEST_F(FormulasTest, LevelGain) {
  struct Case {
    const char* name;
    std::int64_t level;
    Number factor;
    std::int64_t rank, rebirths;
    Number expected;
  };
  const Case cases[] = {
      {"rank 0", 10, 13, 0, 0, 130},       {"rank 2", 10, 13, 2, 0, 390},
      {"rank 2, one rebirth", 10, 13, 2, 1, 780}, {"level 1 gains nothing", 1, 13, 5, 3, 0},
      {"rank 1 doubles", 10, 13, 1, 0, 260},
  };
  for (const Case& c : cases) {
    state->reborn.quantity = c.rebirths;
    // Factor × level × (rank + 1): 13 × 10 × 3 is 390 at rank 2, and one rebirth doubles it to
    // 780. Level 1 is a special case that gives 0 even at rank 5 with three rebirths.
    EXPECT_EQ(state->calculate_base_from_level(encrypt(c.level), c.factor, encrypt(c.rank)), c.expected) << c.name;
  }
  state->reborn.quantity = 0;
  Number speed = state->calculate_base_from_level(encrypt(10), 0.01, encrypt(0));
  // The factor's kind decides the result's kind. Whole arithmetic would cut this 0.1 to 0.
  EXPECT_TRUE(speed.is_real());
  EXPECT_NEAR(speed.real(), 0.1, 1e-12);
  EXPECT_TRUE(state->calculate_base_from_level(encrypt(10), 13, encrypt(0)).is_whole());
}

TEST_F(FormulasTest, ItemParts) {
  EXPECT_EQ(Global::calculate_reforged(100, 0), 100);
  // Each reforging doubles the figure and adds the base again: 2 × 100 + 100 = 300, then 2 × 300 +
  // 100 = 700.
  EXPECT_EQ(Global::calculate_reforged(100, 1), 300);
  EXPECT_EQ(Global::calculate_reforged(100, 2), 700);
  EXPECT_EQ(Global::calculate_plus_base_stats(item(2001, 100, 0.5, 10, 1)), 1000);
  EXPECT_EQ(Global::calculate_plus_base_stats(item(2001, 100, 0.5, 1, 3)), 0);
  std::vector<EquipmentRecord> owned = {item(2001, 100, 0.5, 10, 1)};
  EXPECT_EQ(state->calculate_base_stats_equipment(owned[0], owned, false), 350);
  owned = {item(2001, 100, 0.5, 1, 0)};
  EXPECT_EQ(state->calculate_base_stats_equipment(owned[0], owned, false), 100);
  // The item is looked up in the list passed in, so an empty list gives 0 although the record
  // itself is at hand.
  EXPECT_EQ(state->calculate_base_stats_equipment(owned[0], {}, false), 0);
}

TEST_F(FormulasTest, ItemBonus) {
  std::vector<EquipmentRecord> owned = {item(2001, 100, 0.5, 10, 1), item(2141, 8388, 0.5, 10, 1)};
  EXPECT_EQ(state->calculate_equip_value_level_stats(2001, owned), 1350);
  // The reforged base is 3 × 8388 = 25164 and the rest is 1050, the same rest as for item 2001
  // (1350 - 300). The level part therefore does not grow with the base.
  EXPECT_EQ(state->calculate_equip_value_level_stats(2141, owned), 26214);
  EXPECT_EQ(state->calculate_equip_value_level_stats(2002, owned), 0);
  // The last item of that id counts.
  owned.push_back(item(2001, 100, 0.5, 1, 0));
  EXPECT_EQ(state->calculate_equip_value_level_stats(2001, owned), 100);

  state->available_equips = {item(2001, 100, 0.5, 10, 1), item(2003, 350, 0.5, 1, 0)};
  // This overload returns display text: a plus sign and the shortened figure, drawn from the items
  // just put in available_equips. An id that is not there reads "+0".
  EXPECT_EQ(state->calculate_equip_value_level_stats(2001, state->sword_equipments), "+1.35K");
  EXPECT_EQ(state->calculate_equip_value_level_stats(2003, state->sword_equipments), "+350");
  EXPECT_EQ(state->calculate_equip_value_level_stats(2004, state->sword_equipments), "+0");
}

TEST_F(FormulasTest, ElementDefence) {
  // Defence counts in full tens before the real coefficient applies: 227 / 10 is 22, then 22 × 0.5
  // × 10 = 110. One reforging doubles that, 9 has no full ten and gives 0, and level 1 still earns
  // 3 × 0.5 = 1.5.
  Number defence = Global::calculate_defense_equipment(item(2001, 0, 0.5, 10, 0, 227), 227);
  EXPECT_EQ(defence, 110);
  EXPECT_TRUE(defence.is_real());
  EXPECT_EQ(Global::calculate_defense_equipment(item(2001, 0, 0.5, 10, 1, 227), 227), 220);
  EXPECT_EQ(Global::calculate_defense_equipment(item(2001, 0, 0.5, 1, 0, 9), 9), 0);
  EXPECT_EQ(Global::calculate_defense_equipment(item(2001, 0, 0.5, 1, 0, 30), 30), 1.5);
}

TEST_F(FormulasTest, DungeonBoss) {
  EXPECT_EQ(Global::calculate_boss_player_damage(15000, 3), 15450);
  EXPECT_EQ(Global::calculate_boss_player_damage(15000, 1), 15150);
  // The boss adds one per cent per level, taken from full hundreds: 15000 at level 3 gains 150 × 3
  // = 450, while 99 has no full hundred and gains nothing even at 50.
  EXPECT_EQ(Global::calculate_boss_player_damage(99, 50), 99);
  EXPECT_EQ(Global::calculate_boss_player_damage(std::int64_t{4750000000}, 2), std::int64_t{4845000000});
}

}  // namespace
}  // namespace game
