#pragma once
// The mystic run's rules, apart from its screens: the coins it starts with and each boss kill
// pays, how many copies a pick queues, the send interval and the three power-ups offered.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <vector>

#include "game/battle/unit.h"
#include "game/data/creep_record.h"

namespace game::mystic {

inline constexpr std::array<std::string_view, 4> kRarities = {"common", "uncommon", "rare", "legendary"};
using RarityCoins = std::map<std::string, std::int64_t, std::less<>>;

// One power-up as its choice button shows it: the effect of a level, whether its values are per
// cent, its rarity, the translation key of its description and its picture.
struct PowerUpRow {
  std::string_view key;
  std::int64_t coef;
  bool user_percent;
  std::string_view rarity, description, icon;
};
// The row of a key; the first row for a key that is none of them.
const PowerUpRow& power_up_row(std::string_view key);
// The two values a choice button shows: now and after one more level ("10%", "20%").
std::array<std::string, 2> power_up_values(std::int64_t coef, bool user_percent, std::int64_t level);

// What an offer card offers; id 0 is the "nothing" offer, which no pick can take.
struct MysticCreepOffer {
  std::int64_t id = 0;
  std::string rarity = "common";
  std::string element;
  std::string name = "Goblin";
};
// One coin of that rarity less, never below 0; false when there was none to spend.
bool spend_coin(RarityCoins& coins, std::string_view rarity);
// The coins that can still be spent: those of a rarity of which the player owns a creep. A count
// below 0 counts as none.
std::int64_t spendable_coins(const RarityCoins& coins, const std::vector<MysticCreepOffer>& owned);
// Every coin held, spendable or not; a count below 0 counts as none.
std::int64_t total_coins(const RarityCoins& coins);

// What a card shows before its first draw.
MysticCreepOffer placeholder_offer();
// One offer per owned creep, in the table's order.
std::vector<MysticCreepOffer> owned_offers(const CreepTable& units);
// The owned offers a card may draw: those whose rarity still has a coin. Empty when none has, and
// then the card offers "nothing", so a draw never waits for a coin that cannot be spent.
std::vector<const MysticCreepOffer*> drawable_offers(const std::vector<MysticCreepOffer>& owned,
                                                     const RarityCoins& coins);

// 15 common, 10 uncommon, 5 rare and 3 legendary.
RarityCoins start_coins();
// The fourteen power-ups at level 0.
PowerUps start_power_ups();

// 5, 4, 3 and 2 coins, each raised by the level of "rarity_coins".
RarityCoins kill_payout(const PowerUps& power_ups);
void add_coins(RarityCoins& coins, const RarityCoins& paid);

// Copies a pick of that rarity queues: 1 + the level of the power-up named by the rarity.
std::int64_t copies_per_pick(const PowerUps& power_ups, std::string_view rarity);
// 1.0 s less 0.01 s a level of "countdown_time", never below its last value above 0 (0.01 s at
// level 99): a repeating timer of 0 s would stop, and the run with it.
inline constexpr double kShortestSendInterval = 0.01;
double send_interval(const PowerUps& power_ups);
// Seconds as the run shows them, with two decimals ("0.90").
std::string two_decimals(double seconds);

// Three different keys, each drawn from those left; `draw(n)` picks an index below n.
std::array<std::string, 3> offered_power_ups(const std::function<std::size_t(std::size_t)>& draw);

// A boss's figures at its level, weakened by the boss power-ups. From level 100 on the level's cast
// time would reach 0 or less, so it stays at its last value above 0 (0.015 s at level 99) before
// "boss_fire_rate" lengthens it; large power-ups would take health or damage below nothing, so
// health stays at least 1 and damage at least 0.
struct BossFigures {
  std::int64_t health = 1, damage = 0;
  double cast_time = 1.5;
};
inline constexpr double kShortestCastTime = 0.015;
BossFigures boss_figures(std::int64_t level, const PowerUps& power_ups);
// Health as a share of the full health in per cent; 0 for a full health of 0 or less.
double health_percent(Number health, Number max_health);

}  // namespace game::mystic
