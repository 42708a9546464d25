#pragma once
// What the sword and shield catalogues share: row n is sword 2000 + n and shield 3000 + n, and the
// twins have the same rarity, level coefficient and element defences. Accessories take their
// element defences from these rows too.

#include <string_view>

#include "game/data/equipment_record.h"

namespace game {

inline constexpr int kWeaponRows = 141;
inline constexpr double kWeaponLevelCoeficient = 0.5;

// Rows 1-43 common, 44-91 uncommon, 92-120 rare, 121-141 legendary.
std::string_view weapon_row_rarity(int row);

// Row 1 to 141; fire ≤ water ≤ light ≤ dark in every row, and no column falls as the row grows.
const ElementDefences& weapon_row_defences(int row);

}  // namespace game
