/*
 * Works out the run's numbers from coin maps and power-up levels, without touching nodes or the
 * tree. A power-up's strength is its coefficient times its level, looked up by key, and the kill's
 * coins, the copies per pick, the send interval and the boss's figures all build on that. No state
 * is kept between calls: the coin functions that change something change the caller's map, and
 * chance comes in through the caller's draw function.
 */
#include "game/mystic/mystic_rules.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/ui/screen_text.h"

namespace game::mystic {
namespace {

// The picture names keep the case of their files.
constexpr std::array<PowerUpRow, 14> kPowerUps = {{
    {"attack", 10, true, "common", translation_key("MYSTIC_PU_ATTACK"), "Sprites/Mystic/Sword.png"},
    {"defense", 10, true, "common", translation_key("MYSTIC_PU_DEFFENSE"), "Sprites/Mystic/Shield.png"},
    {"speed", 1, true, "common", translation_key("MYSTIC_PU_SPEED"), "Sprites/Mystic/SPeed.png"},
    {"health", 10, true, "common", translation_key("MYSTIC_PU_HEALTH"), "Sprites/Mystic/Health.png"},
    {"boss_damage", 5, true, "uncommon", translation_key("MYSTIC_PU_BOSS_DAMAGE"), "Sprites/Mystic/BossMagic.PNG"},
    {"boss_health", 5, true, "uncommon", translation_key("MYSTIC_PU_BOSS_HEALTH"), "Sprites/Mystic/BossCloack.png"},
    {"boss_fire_rate", 1, true, "uncommon", translation_key("MYSTIC_PU_BOSS_FIRE_RATE"), "Sprites/Mystic/BossMagic.PNG"},
    {"rarity_coins", 1, false, "rare", translation_key("MYSTIC_PU_RARITY_COINS"), "Sprites/Mystic/RarityCoins.png"},
    {"common", 1, false, "common", translation_key("MYSTIC_PU_WAVE_COMMON"), "Sprites/Mystic/Common.png"},
    {"uncommon", 1, false, "uncommon", translation_key("MYSTIC_PU_WAVE_UNCOMMON"), "Sprites/Mystic/Uncommon.png"},
    {"rare", 1, false, "rare", translation_key("MYSTIC_PU_WAVE_RARE"), "Sprites/Mystic/Rare.png"},
    {"legendary", 1, false, "legendary", translation_key("MYSTIC_PU_WAVE_LEGENDARY"), "Sprites/Mystic/Legendary.png"},
    {"drop_rate", 1, false, "legendary", translation_key("MYSTIC_PU_DROP_RATE"), "Sprites/Mystic/MysticCrystal.PNG"},
    {"countdown_time", 1, true, "legendary", translation_key("MYSTIC_PU_COUNTDOWN_TIME"), "Sprites/Mystic/MoreResources.png"},
}};
// Both coin rows are matched to `kRarities` by position, so their order must follow it.
constexpr std::array<std::int64_t, 4> kStartCoins = {15, 10, 5, 3};
constexpr std::array<std::int64_t, 4> kKillCoins = {5, 4, 3, 2};

// A key that is not in the map counts as no effect.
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

// An unknown key gives the first row, "attack", rather than an error. The reference points into
// the constant table and stays valid.
const PowerUpRow& power_up_row(std::string_view key) {
  const auto found = std::ranges::find(kPowerUps, key, &PowerUpRow::key);
  return found == kPowerUps.end() ? kPowerUps.front() : *found;
}

std::array<std::string, 2> power_up_values(std::int64_t coef, bool user_percent, std::int64_t level) {
  const auto value = [&](std::int64_t at) { return std::to_string(at * coef) + (user_percent ? "%" : ""); };
  return {value(level), value(level + 1)};
}

MysticCreepOffer placeholder_offer() { return {1, "common", "", "goblin"}; }

std::vector<MysticCreepOffer> owned_offers(const CreepTable& units) {
  std::vector<MysticCreepOffer> out;
  for (const CreepRecord& record : units)
    if (record.own) out.push_back({record.id, record.rarity, record.element, record.name});
  return out;
}

// The pointers lead into `owned`, so they hold only while that vector lives unchanged. Rarities
// with no coin left, or missing from the map, are passed over.
std::vector<const MysticCreepOffer*> drawable_offers(const std::vector<MysticCreepOffer>& owned,
                                                     const RarityCoins& coins) {
  std::vector<const MysticCreepOffer*> out;
  for (const MysticCreepOffer& offer : owned) {
    const auto found = coins.find(offer.rarity);
    if (found != coins.end() && found->second > 0) out.push_back(&offer);
  }
  return out;
}

PowerUps start_power_ups() {
  PowerUps out;
  for (const PowerUpRow& row : kPowerUps) out[std::string(row.key)] = {row.coef, 0};
  return out;
}

// Each level of "rarity_coins" adds one coin to every rarity: at level 2 the 5, 4, 3 and 2 become
// 7, 6, 5 and 4.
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

// With 15 common and 10 uncommon coins and only common creeps owned this gives 15, while
// total_coins() gives 25; the difference is what no owned creep can use.
std::int64_t spendable_coins(const RarityCoins& coins, const std::vector<MysticCreepOffer>& owned) {
  std::int64_t sum = 0;
  for (const auto& [rarity, amount] : coins) {
    const bool owned_rarity = std::ranges::any_of(owned, [&](const MysticCreepOffer& o) { return o.rarity == rarity; });
    if (owned_rarity) sum += std::max<std::int64_t>(amount, 0);
  }
  return sum;
}

std::int64_t total_coins(const RarityCoins& coins) {
  std::int64_t sum = 0;
  for (const auto& entry : coins) sum += std::max<std::int64_t>(entry.second, 0);
  return sum;
}

// The four rarity names are also power-up keys, so the rarity itself finds its bonus: "rare" at
// level 2 brings 3 copies.
std::int64_t copies_per_pick(const PowerUps& power_ups, std::string_view rarity) {
  return 1 + effect(power_ups, rarity).whole();
}

// Each level takes a hundredth of a second off, so level 20 gives 0.8 seconds, unless the floor is
// higher.
double send_interval(const PowerUps& power_ups) {
  return std::max(1.0 - 0.01 * effect(power_ups, "countdown_time").real(), kShortestSendInterval);
}

std::string two_decimals(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

// Each key drawn is taken out of the list, so the three differ; `draw` is given 14, then 13, then
// 12. The cap keeps a draw equal to the count, or above it, inside the list.
std::array<std::string, 3> offered_power_ups(const std::function<std::size_t(std::size_t)>& draw) {
  std::vector<std::string_view> left;
  for (const PowerUpRow& row : kPowerUps) left.push_back(row.key);
  std::array<std::string, 3> out;
  for (std::string& key : out) {
    const std::size_t at = std::min(draw(left.size()), left.size() - 1);
    key = std::string(left[at]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return out;
}

// Health grows with the square of the level and damage in a straight line: level 10 without
// power-ups gives 150000 health, 5000 damage and 1.35 seconds, if the floor is not higher.
// "boss_damage" at level 2 takes off 10 per cent, leaving 4500. The cast floor applies before
// "boss_fire_rate", which then lengthens the time. Health stays at 1 or more, so that the boss
// enters alive even when reductions reach 100 per cent.
BossFigures boss_figures(std::int64_t level, const PowerUps& power_ups) {
  const double lv = static_cast<double>(level);
  double cast = std::max(1.5 - 1.5 / 100 * lv, kShortestCastTime);
  double health = 1500 * lv * lv, damage = 500 * lv;
  damage -= damage / 100 * effect(power_ups, "boss_damage").real();
  health -= health / 100 * effect(power_ups, "boss_health").real();
  cast += cast / 100 * effect(power_ups, "boss_fire_rate").real();
  return {std::max<std::int64_t>(Number::cut(health), 1), std::max<std::int64_t>(Number::cut(damage), 0),
          cast};
}

// A maximum of zero or less gives 0 and avoids the division; overkill is held at 0 as well.
double health_percent(Number health, Number max_health) {
  if (!(max_health > Number(0))) return 0;
  return std::clamp(health.real() / max_health.real() * 100, 0.0, 100.0);
}

}  // namespace game::mystic
