/*
 * Builds the starting contents of the potion bar and of the dungeon's boss list, looks up a
 * dungeon boss by its key, and holds the fixed dragon reward table. The two default lists are
 * built afresh on each call, so a caller may change its own copy, while the reward table is one
 * shared constant object.
 */
#include "game/state/records.h"

namespace game {

std::array<PotionRecord, 5> default_consumables() {
  std::array<PotionRecord, 5> potions;
  constexpr std::array<std::string_view, 5> names = {"health_potion", "speed_potion", "defense_potion",
                                                     "attack_potion", "time_glass_potion"};
  // Only the name is set; level 1, quantity 0 and amount 0.05 come from the initialisers of
  // `PotionRecord`.
  for (std::size_t i = 0; i < potions.size(); ++i) potions[i].name = std::string(names[i]);
  return potions;
}

std::vector<PvpBossLevel> PvpDungeon::default_dungeon_bosses() {
  // The dungeon lists "yeti" before "stringiformes", unlike the boss chain.
  constexpr std::array<std::string_view, 18> keys = {
      "manhammer", "wizard", "darkwizard", "archer", "darkarcher", "bard", "sacer", "oldlady", "darkoldlady",
      "freak", "ratchy", "ifrit", "yeti", "stringiformes", "beholder", "death", "archangel", "darkarchangel"};
  std::vector<PvpBossLevel> bosses;
  bosses.reserve(keys.size());
  for (std::string_view key : keys) bosses.push_back({std::string(key), 1});
  return bosses;
}

// The pointer leads into `bosses`, so a level can be changed through it, but growing or replacing
// that vector leaves it dangling. An unknown key gives null, and the first of two equal names
// wins.
PvpBossLevel* PvpDungeon::find_boss(std::string_view key) {
  for (PvpBossLevel& boss : bosses)
    if (boss.name == key) return &boss;
  return nullptr;
}

// The columns are gem, gold, soul, dragon and score. The gem count is the index plus 1 only up to
// index 11, which pays 12; index 12 pays 14, so neither can be computed from the other.
const std::array<DragonRewardRow, 21>& dragon_reward_rows() {
  // Row 1 pays less gold than row 0 and no row pays 13 gems; the table stands as designed.
  static const std::array<DragonRewardRow, 21> rows = {{
      {1, 50, 50, 50, 0},
      {2, 10, 100, 100, 50000},
      {3, 100, 1000, 200, 350000},
      {4, 150, 1500, 250, 750000},
      {5, 200, 2000, 300, 1000000},
      {6, 250, 2500, 350, 1500000},
      {7, 300, 3000, 400, 2550000},
      {8, 350, 3500, 500, 3650000},
      {9, 400, 4000, 600, 4750000},
      {10, 450, 4500, 700, 5850000},
      {11, 500, 5000, 800, 69500000},
      {12, 1000, 10000, 900, 79500000},
      {14, 2000, 20000, 1000, 90000000},
      {15, 3000, 30000, 1500, 100000000},
      {16, 4000, 40000, 2000, 150000000},
      {17, 5000, 50000, 2500, 20000000000},
      {18, 6000, 60000, 3000, 250000000000},
      {19, 7000, 70000, 3500, 4500000000000},
      {20, 8000, 80000, 4000, 65000000000000},
      {21, 9000, 90000, 4500, 900000000000000},
      {22, 10000, 100000, 5000, 1000000000000000},
  }};
  return rows;
}

}  // namespace game
