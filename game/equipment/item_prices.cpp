/*
 * Turns an equipment record's level, reforge count, type and rarity into gold figures and limits.
 * levels_gained settles how many levels a press yields and level_up_price sums over that same
 * count, so price and gain agree at the boots cap. The record itself is not changed.
 */
#include "game/equipment/item_prices.h"

#include <algorithm>

namespace game {

namespace {

bool is_boots(const EquipmentRecord& item) { return item.type == "boots"; }

Number reforge_base(std::string_view rarity) {
  if (rarity == "uncommon") return 60'000;
  if (rarity == "rare") return 95'000;
  if (rarity == "legendary") return 130'000;
  return 35'000;
}

}  // namespace

bool at_level_cap(const EquipmentRecord& item) { return is_boots(item) && decrypt(item.level) >= kBootsMaxLevel; }

std::int64_t levels_gained(const EquipmentRecord& item, std::int64_t step) {
  if (!is_boots(item)) return std::max<std::int64_t>(step, 0);
  // The inner max keeps the upper bound at zero or more, which std::clamp requires. Boots at 48
  // with a step of 5 gain 2; boots past the cap gain 0.
  return std::clamp<std::int64_t>(kBootsMaxLevel - decrypt(item.level), 0, std::max<std::int64_t>(step, 0));
}

Number level_up_price(const EquipmentRecord& item, std::int64_t step) {
  Number c = is_boots(item) ? 120 : 1;
  Number level = decrypt(item.level);
  Number total = 0;
  for (std::int64_t k = 0, gained = levels_gained(item, step); k < gained; ++k) {
    Number at = level + Number(k);
    // Boots at 48 gaining 2 levels cost 600 × (48² + 49²) = 2,823,000.
    total += Number(5) * c * at * at;
  }
  return total;
}

bool can_reforge(const EquipmentRecord& item) {
  return Number(decrypt(item.level)) > Number(50) * (Number(decrypt(item.reforged)) + Number(1));
}

Number reforge_price(const EquipmentRecord& item) {
  return (Number(decrypt(item.reforged)) + Number(1)) * reforge_base(item.rarity);
}

Number recycle_pay(std::int64_t dungeon_level) { return Number(85) * Number(dungeon_level); }

}  // namespace game

namespace game {

double level_up_hold_wait(std::int64_t finished_waits, double first_wait) {
  struct Pace {
    std::int64_t from;
    double wait;
  };
  // Highest threshold first, because the first match wins: 120 waits skip 450, 320 and 200 and
  // stop at 100, giving 0.05.
  static constexpr Pace kPaces[] = {{450, 0.01}, {320, 0.02}, {200, 0.03}, {100, 0.05}, {50, 0.08}};
  for (const Pace& pace : kPaces)
    if (finished_waits >= pace.from) return pace.wait;
  return first_wait;
}

}  // namespace game
