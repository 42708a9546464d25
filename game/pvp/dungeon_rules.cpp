#include "game/pvp/dungeon_rules.h"

#include <array>

namespace game::pvp {

namespace {
// The level sum a dungeon must exceed for levels 2 to 5.
constexpr std::array<std::int64_t, 4> kLevelThresholds = {35, 50, 75, 100};
}  // namespace

std::int64_t tower_level_up_cost(std::int64_t level) { return level * kTowerCostPerLevel; }

std::int64_t boss_level_up_cost(std::int64_t level) { return level * kBossCostPerLevel; }

std::int64_t level_sum(const PvpDungeon& dungeon) {
  std::int64_t sum = 1;
  for (const PvpTowerSlot& tower : dungeon.towers.values) sum += tower.level;
  for (const PvpBossLevel& boss : dungeon.bosses) sum += boss.level;
  return sum;
}

std::int64_t dungeon_level(std::int64_t level_sum) {
  std::int64_t level = 1;
  for (std::int64_t threshold : kLevelThresholds) {
    if (level_sum > threshold) ++level;
  }
  return level;
}

}  // namespace game::pvp
