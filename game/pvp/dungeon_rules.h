#pragma once
// What the own dungeon's towers and bosses cost to raise, and the dungeon level their levels give.

#include <cstdint>

#include "game/numbers/ascii_number.h"
#include "game/state/records.h"

namespace game::pvp {

inline constexpr std::int64_t kTowerCostPerLevel = 50;   // dragon stones
inline constexpr std::int64_t kBossCostPerLevel = 150;   // dragon stones
inline constexpr std::int64_t kMatchesPerDay = 3;

std::int64_t tower_level_up_cost(std::int64_t level);
std::int64_t boss_level_up_cost(std::int64_t level);

// The level-up of a tower or a boss: when the dragon stones cover `cost`, raises `level` by one
// and takes the cost in the same step; otherwise changes nothing and gives false.
bool buy_level(std::int64_t& level, AsciiNumber& dragon_stones, std::int64_t cost);

// 1 plus the levels of the four towers and of every boss: 23 for a new dungeon.
std::int64_t level_sum(const PvpDungeon& dungeon);

// 1 to 5: a sum above 35 gives 2, above 50 3, above 75 4, above 100 5.
std::int64_t dungeon_level(std::int64_t level_sum);

}  // namespace game::pvp
