#include "game/mystic/mystic_rules.h"

#include <algorithm>
#include <vector>

namespace game::mystic {
namespace {

// Each power-up's effect of one level; the rest of its row is for its choice button.
constexpr std::array<std::pair<std::string_view, std::int64_t>, 14> kCoefs = {{
    {"attack", 10}, {"defense", 10}, {"speed", 1}, {"health", 10}, {"boss_damage", 5}, {"boss_health", 5},
    {"boss_fire_rate", 1}, {"rarity_coins", 1}, {"common", 1}, {"uncommon", 1}, {"rare", 1}, {"legendary", 1},
    {"drop_rate", 1}, {"countdown_time", 1},
}};
constexpr std::array<std::int64_t, 4> kStartCoins = {15, 10, 5, 3};
constexpr std::array<std::int64_t, 4> kKillCoins = {5, 4, 3, 2};

Number effect(const PowerUps& power_ups, std::string_view key) {
  const auto found = power_ups.find(key);
  return found == power_ups.end() ? Number(0) : found->second.coef * found->second.level;
}

RarityCoins per_rarity(const std::array<std::int64_t, 4>& amounts, std::int64_t extra) {
  RarityCoins out;
  for (std::size_t i = 0; i < kRarities.size(); ++i) out[std::string(kRarities[i])] = amounts[i] + extra;
  return out;
}

}  // namespace

RarityCoins start_coins() { return per_rarity(kStartCoins, 0); }

PowerUps start_power_ups() {
  PowerUps out;
  for (const auto& [key, coef] : kCoefs) out[std::string(key)] = {coef, 0};
  return out;
}

const std::array<std::string_view, 14>& power_up_keys() {
  static const std::array<std::string_view, 14> keys = [] {
    std::array<std::string_view, 14> out;
    std::ranges::transform(kCoefs, out.begin(), [](const auto& row) { return row.first; });
    return out;
  }();
  return keys;
}

RarityCoins kill_payout(const PowerUps& power_ups) {
  return per_rarity(kKillCoins, effect(power_ups, "rarity_coins").whole());
}

void add_coins(RarityCoins& coins, const RarityCoins& paid) {
  for (const auto& [rarity, amount] : paid) coins[rarity] += amount;
}

bool spend_coin(RarityCoins& coins, std::string_view rarity) {
  const auto found = coins.find(rarity);
  if (found == coins.end() || found->second < 1) return false;
  --found->second;
  return true;
}

std::int64_t spendable_coins(const RarityCoins& coins) {
  std::int64_t sum = 0;
  for (const auto& [rarity, amount] : coins) sum += std::max<std::int64_t>(amount, 0);
  return sum;
}

std::int64_t copies_per_pick(const PowerUps& power_ups, std::string_view rarity) {
  return 1 + effect(power_ups, rarity).whole();
}

double send_interval(const PowerUps& power_ups) { return 1.0 - 0.01 * effect(power_ups, "countdown_time").real(); }

std::array<std::string, 3> offered_power_ups(const std::function<std::size_t(std::size_t)>& draw) {
  std::vector<std::string_view> left(power_up_keys().begin(), power_up_keys().end());
  std::array<std::string, 3> out;
  for (std::string& key : out) {
    const std::size_t at = std::min(draw(left.size()), left.size() - 1);
    key = std::string(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return out;
}

BossFigures boss_figures(std::int64_t level, const PowerUps& power_ups) {
  const double lv = static_cast<double>(level);
  double cast = 1.5 - 1.5 / 100 * lv;
  double health = 1500 * lv * lv, damage = 500 * lv;
  damage -= damage / 100 * effect(power_ups, "boss_damage").real();
  health -= health / 100 * effect(power_ups, "boss_health").real();
  cast += cast / 100 * effect(power_ups, "boss_fire_rate").real();
  return {std::max<std::int64_t>(Number::cut(health), 1), std::max<std::int64_t>(Number::cut(damage), 0),
          std::max(cast, kMinCastTime)};
}

double health_percent(Number health, Number max_health) {
  if (!(max_health > Number(0))) return 0;
  return std::clamp(health.real() / max_health.real() * 100, 0.0, 100.0);
}

}  // namespace game::mystic
