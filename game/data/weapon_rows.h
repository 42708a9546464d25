#pragma once
// What the sword and shield catalogues share: row n is sword 2000 + n and shield 3000 + n, and the
// twins have the same rarity, level coefficient and element defences. Accessories take their
// element defences from these rows too.

#include <cstdint>
#include <span>
#include <string_view>

#include "game/data/equipment_record.h"

namespace game {

inline constexpr int kWeaponRows = 141;
inline constexpr double kWeaponLevelCoeficient = 0.5;

// Rows 1-43 common, 44-91 uncommon, 92-120 rare, 121-141 legendary.
std::string_view weapon_row_rarity(int row);

// Row 1 to 141; fire ≤ water ≤ light ≤ dark in every row, and no column falls as the row grows.
const ElementDefences& weapon_row_defences(int row);

// A sword or shield as the catalogue lists it: base attack for a sword, base defence for a shield.
struct WeaponRow {
  std::int64_t id;
  std::string_view name;
  std::int64_t base;
};

// The table of "sword" or "shield": row n is the item `first_id` + n, drawn from the kind's folder.
EquipmentTable build_weapon_table(std::string_view type, std::int64_t first_id,
                                  std::span<const WeaponRow, kWeaponRows> rows);

}  // namespace game
