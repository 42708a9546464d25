/*
 * Sets what commander coins are worth and carries out the unlock roll. coin_chance_per_coin() is
 * the base: the certain-win count and the drop chance both derive from it, so changing a rate
 * there moves the odds and the price together. roll_commander_coins() draws first and takes the
 * coins afterwards.
 */
#include "game/creeps/commander_coins.h"

#include <algorithm>
#include <vector>

#include "game/data/commander_rules.h"
#include "game/state/global.h"
#include "game/state/quests.h"

namespace game {

namespace {
constexpr std::int64_t kBonusLevels = 5;
constexpr std::int64_t kCertainChance = 100;
}  // namespace

Number coin_chance_per_coin(std::string_view rarity) {
  if (rarity == "common") return 2;
  if (rarity == "uncommon") return 1;
  if (rarity == "rare") return 0.5;
  if (rarity == "legendary") return 0.25;
  return 0;
}

std::int64_t coins_for_certain_win(std::string_view rarity) {
  Number per_coin = coin_chance_per_coin(rarity);
  // The check keeps an unknown rarity from dividing by zero. Legendary gives 100 / 0.25 = 400.
  return per_coin > 0 ? (Number(kCertainChance) / per_coin).whole() : 0;
}

std::string_view coin_picture(std::string_view rarity) {
  if (rarity == "common") return "Sprites/Avatars/coins/coin_01c.png";
  if (rarity == "uncommon") return "Sprites/Avatars/coins/coin_01e.png";
  if (rarity == "rare") return "Sprites/Avatars/coins/coin_01d.png";
  return "Sprites/Avatars/coins/coin_01b.png";
}

Number drop_chance(std::int64_t amount, std::string_view rarity) {
  // A negative amount counts as 0. Thirty rare coins give 30 × 0.5 = 15; 500 legendary ones would
  // give 125 and are held at 100.
  Number chance = Number(std::max<std::int64_t>(amount, 0)) * coin_chance_per_coin(rarity);
  return chance > kCertainChance ? Number(kCertainChance) : chance;
}

CoinRoll roll_commander_coins(Global& state, Quests* quests, std::string_view rarity) {
  CoinRoll roll;
  std::int64_t* coins = state.avatar_coins.find(rarity);
  if (!coins || *coins <= 0 || coins_for_certain_win(rarity) <= 0) return roll;
  roll.rolled = true;
  std::vector<int> draws = Global::create_drop_rate(drop_chance(*coins, rarity));
  const int* draw = state.get_random(draws);
  roll.won = draw && *draw == 1;
  if (roll.won) {
    std::vector<CommanderRecord*> pool;
    // The pool points into state.Avatars, so the changes below reach the player's own records.
    for (CommanderRecord& commander : state.Avatars)
      if (commander.type == rarity) pool.push_back(&commander);
    // A null pick leaves `commander` null while `won` stays true, so callers have to check the
    // pointer.
    if (CommanderRecord** drawn = state.get_random(pool)) {
      roll.commander = *drawn;
      // Read before the unlock below sets the same flag; otherwise a fresh unlock would look like
      // a repeat.
      roll.bonus_levels = roll.commander->avaliable;
      if (roll.bonus_levels) {
        roll.commander->level = sum_encrypted(roll.commander->level, kBonusLevels);
        if (quests)
          quests->update_quest_current_amount_commander("reach_commander_level",
                                                        highest_commander_level(state.Avatars), false);
      } else {
        roll.commander->avaliable = true;
      }
    }
  }
  // The surplus stays with the player: 230 uncommon coins spend 100 and leave 130.
  roll.spent = std::min(*coins, coins_for_certain_win(rarity));
  *coins -= roll.spent;
  return roll;
}

}  // namespace game
