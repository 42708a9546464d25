#pragma once
// Commander coins: the chance a number of coins of one rarity buys, and the unlock roll that
// spends them.

#include <cstdint>
#include <string_view>

#include "game/data/commander_record.h"
#include "game/numbers/number.h"

namespace game {

class Global;
class Quests;

// Per cent of chance one coin adds: 2 common, 1 uncommon, 0.5 rare, 0.25 legendary (0 otherwise).
Number coin_chance_per_coin(std::string_view rarity);
// Coins that bring the chance from 0 to 100: 50, 100, 200, 400.
std::int64_t coins_for_certain_win(std::string_view rarity);
// The coin picture of a rarity ("Sprites/Avatars/coins/coin_01c.png" for common); legendary's for any other.
std::string_view coin_picture(std::string_view rarity);
// `amount` coins' chance, at most 100.
Number drop_chance(std::int64_t amount, std::string_view rarity);

struct CoinRoll {
  bool rolled = false;  // false: no coins of that rarity, nothing drawn or spent
  bool won = false;
  CommanderRecord* commander = nullptr;  // the commander won
  bool bonus_levels = false;             // it was unlocked already and rose five levels
  std::int64_t spent = 0;
};

// One roll with every coin of the rarity up to the certain-win count: the chance those coins
// show, drawn exactly. A win unlocks one of the rarity's commanders, drawn evenly, or raises an
// unlocked one five levels (its threshold unchanged) and reports the highest commander level to
// the quest. The coins are spent, won or lost.
CoinRoll roll_commander_coins(Global& state, Quests* quests, std::string_view rarity);

}  // namespace game
