/*
 * Works out hits, level rises, rewards and spawn choices from the values passed in, changing
 * nothing but the DragonLevel it steps.
 */
#include "game/raid/raid_rules.h"

#include "game/state/global.h"

namespace game::raid {

// The critical doubling comes before the poison halving: attack 75 with both gives damage 150,
// intake 75 and tick 75.
Hit creep_hit(Number attack, bool critical, bool poisonous) {
  const Number damage = critical ? attack * 2 : attack;
  const Number intake = poisonous ? Number(Number::cut(damage.real() / 2)) : damage;
  return {damage, intake, poisonous ? intake : Number(0)};
}

bool DragonLevel::step(Number score) {
  // Strictly above: a score of 500 stays on level 1, and 501 rises. The thresholds then run 500,
  // 650, 845, 1098.
  if (!(score > Number(leveling))) return false;
  ++level;
  // The whole part of 1.3 times the threshold, in whole numbers so no rounding creeps in.
  leveling += leveling / 10 * 3 + leveling % 10 * 3 / 10;
  return true;
}

std::optional<std::int64_t> particle_amount(std::int64_t level_before) {
  const std::int64_t amount = level_before / 5;
  if (amount < 1) return std::nullopt;
  return amount;
}

std::optional<std::size_t> reward_row(Number score, const std::array<DragonRewardRow, 21>& rows) {
  std::optional<std::size_t> kept;
  // The last match wins, so the table's thresholds must ascend.
  for (std::size_t key = 0; key < rows.size(); ++key)
    if (score > Number(rows[key].score)) kept = key;
  return kept;
}

Reward raid_reward(Number score, const std::array<DragonRewardRow, 21>& rows) {
  const std::optional<std::size_t> row = reward_row(score, rows);
  if (!row) return {};
  // Whole-number division: a score of 1800 pays 100 souls and 75 gold.
  return {score.whole() / 18, score.whole() / 24, rows[*row].dragon, rows[*row].gem};
}

std::vector<std::int64_t> spawn_choices(const Global& g) {
  constexpr std::int64_t kWitch = 33, kMrFrog = 10;
  const CreepRecord* witch = g.Units.find(kWitch);
  // Repeated ids act as weights, here three to one.
  if (witch && witch->is_on_deck) return {kMrFrog, kMrFrog, kMrFrog, kWitch};
  return g.deck;
}

}  // namespace game::raid
