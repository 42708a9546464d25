#pragma once
// The dragon raid's rules, apart from its screen: what a creep's hit adds to the score, how the
// dragon's level follows the score one step at a time, and what the score pays at the end.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/numbers/number.h"
#include "game/state/records.h"

namespace game {
class Global;
}

namespace game::raid {

// A creep reaching the dragon. `damage` is shown; the dragon's intake adds `intake` to the score
// and the raid adds `damage` once more; a poisonous hit leaves a stack adding `tick` per tick.
struct Hit {
  Number damage, intake, tick;
  Number score_gain() const { return damage + intake; }
};
Hit creep_hit(Number attack, bool critical, bool poisonous);

// The level and the score its next rise needs.
struct DragonLevel {
  std::int64_t level = 1;
  std::int64_t leveling = 500;
  // One physics step: at most one rise, when the score is past the threshold.
  bool step(Number score);
};

// The particle amount after a rise from `level_before`; none leaves the effect as it is.
std::optional<std::int64_t> particle_amount(std::int64_t level_before);

// The last row whose threshold the score exceeds; none for a score of 0 or less.
std::optional<std::size_t> reward_row(Number score, const std::array<DragonRewardRow, 21>& rows);

struct Reward {
  std::int64_t soul = 0, gold = 0, dragon_stone = 0, gem = 0;
};
// Souls and gold from the score; gems and dragon stones from its row. A raid that scored nothing
// matches no row and pays nothing at all.
Reward raid_reward(Number score, const std::array<DragonRewardRow, 21>& rows);

// The ids the raid draws its next creep from: with creep 33 on the deck three of creep 10 and one
// of 33, whatever else the deck holds; otherwise the deck.
std::vector<std::int64_t> spawn_choices(const Global& g);

}  // namespace game::raid
