// The raid's rules: hits on the dragon, the level following the score, the reward rows.

#include "game/raid/raid_rules.h"

#include <gtest/gtest.h>

namespace game::raid {
namespace {

// Checks the raid's rules as plain functions and one small value type, without a scene. creep_hit
// turns damage into a score gain and a poison tick, DragonLevel climbs after the score one step
// per call, and raid_reward pays by the score itself and by the row that reward_row finds for it.
TEST(RaidHit, PlainCriticalAndPoisonedHitsAddToTheScore) {
  struct Case {
    bool critical, poisonous;
    std::int64_t gain, tick;
  } cases[] = {
      {false, false, 2000, 0},
      {true, false, 4000, 0},
      {false, true, 1500, 500},
      {true, true, 3000, 1000},
  };
  // With a damage of 1000 a plain hit scores 2000. Poison brings this down to 1500 and leaves
  // ticks of 500, and a critical hit doubles both numbers.
  for (const Case& c : cases) {
    const Hit hit = creep_hit(1000, c.critical, c.poisonous);
    EXPECT_EQ(hit.score_gain(), Number(c.gain)) << c.critical << c.poisonous;
    EXPECT_EQ(hit.tick, Number(c.tick)) << c.critical << c.poisonous;
  }
  // An odd damage halves to its whole part.
  EXPECT_EQ(creep_hit(999, false, true).intake, Number(499));
}

TEST(RaidLevel, ThresholdsRiseByThirtyPerCentAndTheLevelOneStepAtATime) {
  DragonLevel dragon;
  // The score has to pass the threshold: 500 against 500 does nothing, 501 raises the level.
  EXPECT_FALSE(dragon.step(500));
  EXPECT_EQ(dragon.level, 1);
  EXPECT_TRUE(dragon.step(501));
  EXPECT_EQ(dragon.level, 2);
  EXPECT_EQ(dragon.leveling, 650);

  DragonLevel from_zero;
  std::vector<std::int64_t> thresholds{from_zero.leveling};
  int steps = 0;
  // The threshold grows by the factor 1.3 and loses its fraction each time: 845 becomes 1098, not
  // 1098.5. With 10000 the climb stops at level 13, where 8949 has been passed and 11633 has not.
  while (from_zero.step(10000)) {
    ++steps;
    thresholds.push_back(from_zero.leveling);
  }
  EXPECT_EQ(from_zero.level, 13);
  EXPECT_EQ(steps, 12);  // one rise per step
  const std::vector<std::int64_t> first{500, 650, 845, 1098, 1427, 1855, 2411, 3134, 4074, 5296};
  EXPECT_EQ(std::vector<std::int64_t>(thresholds.begin(), thresholds.begin() + 10), first);

  for (auto [score, level] : {std::pair<std::int64_t, std::int64_t>{1000, 4}, {100000, 22}, {1000000, 30}}) {
    DragonLevel d;
    while (d.step(score)) {}
    EXPECT_EQ(d.level, level) << score;
  }
}

TEST(RaidLevel, ParticlesFollowTheLevelBeforeTheRise) {
  // The values fit one particle for each five full levels: 29 / 5 gives 5. Below level 5 there is
  // no value, rather than 0.
  EXPECT_EQ(particle_amount(4), std::nullopt);
  EXPECT_EQ(particle_amount(5), 1);
  EXPECT_EQ(particle_amount(29), 5);
}

TEST(RaidReward, RowsAtTheirBoundariesAndNothingAtZero) {
  const auto& rows = dragon_reward_rows();
  struct Case {
    std::int64_t score;
    std::optional<std::size_t> row;
    Reward paid;
  } cases[] = {
      {0, std::nullopt, {0, 0, 0, 0}},
      {-5, std::nullopt, {0, 0, 0, 0}},
      {1, 0, {0, 0, 50, 1}},
      {2000, 0, {111, 83, 50, 1}},
      {50000, 0, {2777, 2083, 50, 1}},
      {50001, 1, {2777, 2083, 100, 2}},
      {1000000, 3, {55555, 41666, 250, 4}},
      {1000001, 4, {55555, 41666, 300, 5}},
      {90000001, 12, {5000000, 3750000, 1000, 14}},
      {1000000000000000, 19, {55555555555555, 41666666666666, 4500, 21}},
      {1000000000000001, 20, {55555555555555, 41666666666666, 5000, 22}},
  };
  // Soul is the score over 18 and gold the score over 24, fractions dropped: 2000 pays 111 and 83.
  // Stones and gems come from the row, whose upper bound still belongs to it: 50000 is row 0,
  // 50001 row 1.
  for (const Case& c : cases) {
    EXPECT_EQ(reward_row(c.score, rows), c.row) << c.score;
    const Reward r = raid_reward(c.score, rows);
    EXPECT_EQ(r.soul, c.paid.soul) << c.score;
    EXPECT_EQ(r.gold, c.paid.gold) << c.score;
    EXPECT_EQ(r.dragon_stone, c.paid.dragon_stone) << c.score;
    EXPECT_EQ(r.gem, c.paid.gem) << c.score;
  }
}

}  // namespace
}  // namespace game::raid
