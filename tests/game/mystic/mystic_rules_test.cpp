// The mystic run's rules: start values, kill payouts, copies per pick, the send interval, coins
// that never go below 0 and the three power-ups offered after a kill.

#include "game/mystic/mystic_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace game::mystic {
namespace {

TEST(MysticRules, ARunStartsWithItsCoinsLevelZeroPowerUpsAndOneSecondSends) {
  EXPECT_EQ(start_coins(), (RarityCoins{{"common", 15}, {"uncommon", 10}, {"rare", 5}, {"legendary", 3}}));
  const PowerUps power_ups = start_power_ups();
  EXPECT_EQ(power_ups.size(), 14u);
  for (const auto& [key, record] : power_ups) EXPECT_EQ(record.level, 0) << key;
  EXPECT_DOUBLE_EQ(send_interval(power_ups), 1.0);
  EXPECT_EQ(copies_per_pick(power_ups, "rare"), 1);
}

TEST(MysticRules, PowerUpLevelsRaiseThePayoutTheCopiesAndTheSendRate) {
  struct Case {
    std::string_view key;
    std::int64_t level;
    RarityCoins payout;
    std::int64_t common_copies;
    double interval;
  } cases[] = {
      {"drop_rate", 3, {{"common", 5}, {"uncommon", 4}, {"rare", 3}, {"legendary", 2}}, 1, 1.0},
      {"rarity_coins", 2, {{"common", 7}, {"uncommon", 6}, {"rare", 5}, {"legendary", 4}}, 1, 1.0},
      {"common", 2, {{"common", 5}, {"uncommon", 4}, {"rare", 3}, {"legendary", 2}}, 3, 1.0},
      {"countdown_time", 10, {{"common", 5}, {"uncommon", 4}, {"rare", 3}, {"legendary", 2}}, 1, 0.9},
  };
  for (const Case& c : cases) {
    PowerUps power_ups = start_power_ups();
    power_ups.find(c.key)->second.level = c.level;
    EXPECT_EQ(kill_payout(power_ups), c.payout) << c.key;
    EXPECT_EQ(copies_per_pick(power_ups, "common"), c.common_copies) << c.key;
    EXPECT_NEAR(send_interval(power_ups), c.interval, 1e-9) << c.key;
  }
}

const std::vector<MysticCreepOffer> kOwned = {
    {1, "common", "", "Goblin"}, {2, "uncommon", "fire", "Imp"}, {3, "rare", "", "Orc"}, {4, "legendary", "dark", "Lich"}};

// The send interval and the boss's cast time fall by a step a level down to their last value
// above 0 and stay there: a timer of 0 s would stop, and the run could never end.
TEST(MysticRules, TheSendIntervalAndTheCastTimeStopAtTheirLastValueAboveZero) {
  struct Case {
    std::int64_t level;
    double interval, cast_time;
  } cases[] = {
      {93, 0.07, 0.105}, {94, 0.06, 0.09},  {95, 0.05, 0.075},  {96, 0.04, 0.06},   {97, 0.03, 0.045},
      {98, 0.02, 0.03},  {99, 0.01, 0.015}, {100, 0.01, 0.015}, {101, 0.01, 0.015}, {400, 0.01, 0.015},
  };
  for (const Case& c : cases) {
    PowerUps power_ups = start_power_ups();
    power_ups.find("countdown_time")->second.level = c.level;
    EXPECT_NEAR(send_interval(power_ups), c.interval, 1e-9) << "countdown_time at " << c.level;
    EXPECT_NEAR(boss_figures(c.level, start_power_ups()).cast_time, c.cast_time, 1e-9) << "boss level " << c.level;
  }
}

TEST(MysticRules, CoinsAreSpentOnlyWhenThereIsOneAndNeverGoBelowZero) {
  RarityCoins coins{{"common", 1}, {"uncommon", 0}, {"rare", 0}, {"legendary", -2}};
  EXPECT_EQ(spendable_coins(coins, kOwned), 1);  // a damaged count does not count
  EXPECT_TRUE(spend_coin(coins, "common"));
  EXPECT_FALSE(spend_coin(coins, "common"));
  EXPECT_FALSE(spend_coin(coins, "uncommon"));
  EXPECT_FALSE(spend_coin(coins, "mythic"));
  EXPECT_EQ(coins.at("common"), 0);
  EXPECT_EQ(spendable_coins(coins, kOwned), 0);
  add_coins(coins, kill_payout(start_power_ups()));
  EXPECT_EQ(spendable_coins(coins, kOwned), 12);
}

TEST(MysticRules, OffersAreDrawnOnlyAmongOwnedCreepsWhoseRarityHasACoin) {
  struct Case {
    const char* what;
    std::vector<MysticCreepOffer> owned;
    RarityCoins coins;
    std::vector<std::int64_t> drawable;
    std::int64_t spendable;
  } cases[] = {
      {"every rarity has coins", kOwned, start_coins(), {1, 2, 3, 4}, 33},
      {"rare and legendary spent", kOwned, {{"common", 2}, {"uncommon", 1}, {"rare", 0}, {"legendary", 0}}, {1, 2}, 3},
      {"nothing left", kOwned, {{"common", 0}, {"uncommon", 0}, {"rare", 0}, {"legendary", 0}}, {}, 0},
      // Coins only of rarities the player owns no creep of: nothing to draw, and nothing to spend,
      // so the run can end instead of waiting for ever.
      {"coins of unowned rarities", {{1, "common", "", "Goblin"}}, {{"common", 0}, {"rare", 5}, {"legendary", 3}}, {}, 0},
      {"no creep owned", {}, start_coins(), {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::int64_t> ids;
    for (const MysticCreepOffer* offer : drawable_offers(c.owned, c.coins)) ids.push_back(offer->id);
    EXPECT_EQ(ids, c.drawable) << c.what;
    EXPECT_EQ(spendable_coins(c.coins, c.owned), c.spendable) << c.what;
  }
  EXPECT_EQ(MysticCreepOffer{}.id, 0);  // the "nothing" offer
  EXPECT_EQ(MysticCreepOffer{}.name, "Goblin");
  EXPECT_EQ(placeholder_offer().id, 1);
}

TEST(MysticRules, ChoiceButtonsShowTheValueNowAndAfterOneMoreLevel) {
  EXPECT_EQ(power_up_values(10, true, 0), (std::array<std::string, 2>{"0%", "10%"}));
  EXPECT_EQ(power_up_values(5, true, 3), (std::array<std::string, 2>{"15%", "20%"}));
  EXPECT_EQ(power_up_values(1, false, 2), (std::array<std::string, 2>{"2", "3"}));
  EXPECT_EQ(power_up_row("boss_fire_rate").icon, power_up_row("boss_damage").icon);
  EXPECT_EQ(power_up_row("drop_rate").icon, "Sprites/Mystic/MysticCrystal.PNG");
  EXPECT_EQ(two_decimals(send_interval(start_power_ups())), "1.00");
}

TEST(MysticRules, ThreeDifferentPowerUpsAreOfferedWhateverTheDraw) {
  // Draws that always pick the first, the last, or past the end of what is left.
  for (std::size_t pick : {std::size_t{0}, std::size_t{13}, std::size_t{99}}) {
    const auto offered = offered_power_ups([pick](std::size_t) { return pick; });
    EXPECT_EQ(std::set<std::string>(offered.begin(), offered.end()).size(), 3u) << pick;
  }
  const auto first = offered_power_ups([](std::size_t) { return 0; });
  EXPECT_EQ(first, (std::array<std::string, 3>{"attack", "defense", "speed"}));
}

TEST(MysticBoss, FiguresGrowWithTheLevelAndKeepTheirFloorsAndCaps) {
  struct Case {
    std::int64_t level;
    std::string_view power_up;
    std::int64_t power_level;
    BossFigures figures;
  } cases[] = {
      {1, "", 0, {1500, 500, 1.485}},
      {2, "", 0, {6000, 1000, 1.47}},
      {5, "", 0, {37500, 2500, 1.425}},
      {10, "", 0, {150000, 5000, 1.35}},
      {50, "", 0, {3750000, 25000, 0.75}},
      {3, "boss_health", 2, {12150, 1500, 1.455}},
      {3, "boss_damage", 2, {13500, 1350, 1.455}},
      {10, "boss_fire_rate", 10, {150000, 5000, 1.485}},
      {150, "", 0, {33750000, 75000, kShortestCastTime}},  // the cast time would be below 0
      {150, "boss_fire_rate", 10, {33750000, 75000, 0.0165}},  // the floor is lengthened as any cast
      {2, "boss_health", 40, {1, 1000, 1.47}},        // 200 per cent less health
      {2, "boss_damage", 40, {6000, 0, 1.47}},        // 200 per cent less damage
  };
  for (const Case& c : cases) {
    PowerUps power_ups = start_power_ups();
    if (!c.power_up.empty()) power_ups.find(c.power_up)->second.level = c.power_level;
    const BossFigures figures = boss_figures(c.level, power_ups);
    EXPECT_EQ(figures.health, c.figures.health) << c.level << c.power_up;
    EXPECT_EQ(figures.damage, c.figures.damage) << c.level << c.power_up;
    EXPECT_NEAR(figures.cast_time, c.figures.cast_time, 1e-9) << c.level << c.power_up;
  }
  EXPECT_DOUBLE_EQ(health_percent(750, 1500), 50);
  EXPECT_DOUBLE_EQ(health_percent(750, 0), 0);  // no division by a zero full health
}

}  // namespace
}  // namespace game::mystic
