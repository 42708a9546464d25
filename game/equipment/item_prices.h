#pragma once
// The gold figures of the equipment window: level-up, the boots cap, reforge and recycle.

#include <cstdint>

#include "game/data/equipment_record.h"
#include "game/numbers/number.h"

namespace game {

inline constexpr std::int64_t kBootsMaxLevel = 50;

// Boots stop at their cap; other kinds have none.
bool at_level_cap(const EquipmentRecord& item);

// The levels one press of `step` (1, 5, 25 or 50) gains: the whole step, for boots only up to the cap.
std::int64_t levels_gained(const EquipmentRecord& item, std::int64_t step);

// The sum over the levels actually gained of 5 × c × (L + k)², c = 120 for boots, else 1.
Number level_up_price(const EquipmentRecord& item, std::int64_t step);

// A reforge needs L > 50 × (r + 1).
bool can_reforge(const EquipmentRecord& item);

// (r + 1) × 35,000, 60,000, 95,000 or 130,000 by rarity.
Number reforge_price(const EquipmentRecord& item);

// What recycling pays: 85 × the dungeon level.
Number recycle_pay(std::int64_t dungeon_level);

}  // namespace game

namespace game {

// The pause between two level-ups of a held button after `finished_waits` pauses: the timer's own
// `first_wait` until 50, then 0.08 s, from 100 0.05 s, from 200 0.03 s, from 320 0.02 s, from 450 0.01 s.
double level_up_hold_wait(std::int64_t finished_waits, double first_wait);

}  // namespace game
