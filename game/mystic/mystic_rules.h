#pragma once
// The mystic run's rules, apart from its screens: the coins it starts with and each boss kill
// pays, how many copies a pick queues, the send interval and the three power-ups offered.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/battle/unit.h"

namespace game::mystic {

inline constexpr std::array<std::string_view, 4> kRarities = {"common", "uncommon", "rare", "legendary"};
using RarityCoins = std::map<std::string, std::int64_t, std::less<>>;

// 15 common, 10 uncommon, 5 rare and 3 legendary.
RarityCoins start_coins();
// The fourteen power-ups at level 0, in the map's order.
PowerUps start_power_ups();
const std::array<std::string_view, 14>& power_up_keys();

// 5, 4, 3 and 2 coins, each raised by the level of "rarity_coins".
RarityCoins kill_payout(const PowerUps& power_ups);
void add_coins(RarityCoins& coins, const RarityCoins& paid);
// One coin of that rarity less, never below 0; false when there was none to spend.
bool spend_coin(RarityCoins& coins, std::string_view rarity);
// The coins that can still be spent.
std::int64_t spendable_coins(const RarityCoins& coins);

// Copies a pick of that rarity queues: 1 + the level of the power-up named by the rarity.
std::int64_t copies_per_pick(const PowerUps& power_ups, std::string_view rarity);
// 1.0 s less 0.01 s a level of "countdown_time".
double send_interval(const PowerUps& power_ups);

// Three different keys, each drawn from those left; `draw(n)` picks an index below n.
std::array<std::string, 3> offered_power_ups(const std::function<std::size_t(std::size_t)>& draw);

// A boss's figures at its level, weakened by the boss power-ups. Past level 100 the cast time
// would reach 0 or less, and large power-ups would take health or damage below nothing, so the
// cast time keeps a floor, health at least 1 and damage at least 0.
struct BossFigures {
  std::int64_t health = 1, damage = 0;
  double cast_time = 1.5;
};
inline constexpr double kMinCastTime = 0.1;
BossFigures boss_figures(std::int64_t level, const PowerUps& power_ups);
// Health as a share of the full health in per cent; 0 for a full health of 0 or less.
double health_percent(Number health, Number max_health);

}  // namespace game::mystic
