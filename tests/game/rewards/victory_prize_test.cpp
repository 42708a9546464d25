// The victory prize: what the campaign and a first boss win hand over, boxes up to the cap,
// potions only when equipped and never above 99, and the payment as drops.

#include <gtest/gtest.h>

#include "game/rewards/victory_prize.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

// Works out a prize as props, pays it to a player and compares the player's stock with the
// expected figures. The props come from the campaign or from a boss win, and pay_victory_prize
// applies the limits on boxes and potions when it hands them over. What the player holds or has
// equipped before the payment therefore decides the result.
class VictoryPrizeTest : public GameTreeTest {};

TEST_F(VictoryPrizeTest, TheCampaignPaysByLevelWithoutBoxes) {
  struct Case {
    std::int64_t level, gold, soul, blood;
  };
  // Gold is 75 and soul 120 for each level, and blood is 35 plus the level. Level 20 gives 1500,
  // 2400 and 55.
  for (const Case& c : {Case{20, 1500, 2400, 55}, Case{1, 75, 120, 36}, Case{300, 22500, 36000, 335}}) {
    engine::TestServices fresh;
    install_singletons(fresh.tree);
    Global& player = global(fresh.tree);
    player.currentLevel = c.level;
    player.health_potion().is_equiped = true;
    pay_victory_prize(player, campaign_victory_props(player));
    EXPECT_EQ(player.get_gold(), c.gold);
    EXPECT_EQ(player.get_soul(), c.soul);
    EXPECT_EQ(player.get_blood(), c.blood);
    EXPECT_EQ(player.track.find("gold")->drop, c.gold);
    EXPECT_EQ(player.get_chest("legendary"), 0);
    // Only the health slot is equipped, so it gains one potion and the speed slot gains none.
    EXPECT_EQ(player.health_potion().quantity, 1);
    EXPECT_EQ(player.speed_potion().quantity, 0);
  }
}

TEST_F(VictoryPrizeTest, AFirstBossWinAddsLegendaryBoxesUpToTheCap) {
  struct Case {
    bool shadow;
    int held;
    std::int64_t after;
  };
  // A shadow win gives three boxes and a plain one gives one, with a stock limit of five. Holding
  // 3, a shadow win would reach 6 and stops at 5.
  for (const Case& c : {Case{false, 0, 1}, Case{true, 0, 3}, Case{true, 3, 5}, Case{true, 5, 5}, Case{false, 4, 5}}) {
    engine::TestServices fresh;
    install_singletons(fresh.tree);
    Global& player = global(fresh.tree);
    for (int i = 0; i < c.held; ++i) player.add_new_chest("legendary");
    WonPrizeProps props = boss_victory_props(player, 0, c.shadow);
    pay_victory_prize(player, props);
    EXPECT_EQ(player.get_chest("legendary"), c.after) << c.shadow << " " << c.held;
    EXPECT_EQ(player.get_gold(), 100000);
    EXPECT_EQ(player.get_soul(), 600000);
    EXPECT_EQ(player.get_blood(), 5000);
  }
  // Gold grows with the boss index, which counts from zero: index 0 pays 100000 and index 17 pays
  // 18 times as much.
  EXPECT_EQ(boss_victory_props(*state, 17, false).gold, 1800000);
}

TEST_F(VictoryPrizeTest, PotionsGoOnlyToEquippedSlotsAndStopAt99) {
  state->health_potion().is_equiped = true;
  state->health_potion().quantity = 99;
  state->attack_potion().is_equiped = true;
  state->attack_potion().quantity = 150;
  state->defense_potion().quantity = 7;  // not equipped
  std::array<bool, 5> paid = pay_victory_prize(*state, campaign_victory_props(*state));
  // The flags tell which slots were equipped, not which ones grew: health reports true although it
  // was already at 99.
  EXPECT_EQ(paid, (std::array<bool, 5>{true, false, false, true, false}));
  EXPECT_EQ(state->health_potion().quantity, 99);
  // The limit applies to the resulting quantity, so a stock of 150 comes down to 99.
  EXPECT_EQ(state->attack_potion().quantity, 99);
  EXPECT_EQ(state->defense_potion().quantity, 7);
}

}  // namespace
}  // namespace game
