#include "game/pvp/dungeon_rules.h"

#include <array>
#include <limits>

#include "game/numbers/number.h"

namespace game::pvp {

namespace {
// The level sum a dungeon must exceed for levels 2 to 5.
constexpr std::array<std::int64_t, 4> kLevelThresholds = {35, 50, 75, 100};
}  // namespace

// A level the player's own file carries is not bounded: the cost saturates instead of overflowing.
std::int64_t tower_level_up_cost(std::int64_t level) { return (Number(level) * Number(kTowerCostPerLevel)).whole(); }

std::int64_t boss_level_up_cost(std::int64_t level) { return (Number(level) * Number(kBossCostPerLevel)).whole(); }

bool buy_level(std::int64_t& level, AsciiNumber& dragon_stones, std::int64_t cost) {
  if (cost < 0 || decrypt(dragon_stones) < cost || level == std::numeric_limits<std::int64_t>::max()) return false;
  dragon_stones = subtract_encrypted(dragon_stones, cost);
  ++level;
  return true;
}

std::int64_t level_sum(const PvpDungeon& dungeon) {
  Number sum = 1;
  for (const PvpTowerSlot& tower : dungeon.towers.values) sum = sum + Number(tower.level);
  for (const PvpBossLevel& boss : dungeon.bosses) sum = sum + Number(boss.level);
  return sum.whole();
}

std::int64_t dungeon_level(std::int64_t level_sum) {
  std::int64_t level = 1;
  for (std::int64_t threshold : kLevelThresholds) {
    if (level_sum > threshold) ++level;
  }
  return level;
}

}  // namespace game::pvp
