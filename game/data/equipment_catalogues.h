#pragma once
// The four equipment catalogues. Every call builds a new table of new records.

#include <array>
#include <optional>
#include <string_view>

#include "game/data/equipment_record.h"

namespace game {

EquipmentTable build_sword_table();      // 2001-2141 by ascending id
EquipmentTable build_shield_table();     // 3001-3141 by ascending id
EquipmentTable build_boots_table();      // 1001-1022 by ascending id
EquipmentTable build_accessory_table();  // 4001-4051 by ascending base, which mixes the ids

// The kinds of equipment, as the saved lists and the item records name them.
inline constexpr std::array<std::string_view, 4> kEquipmentKinds = {"sword", "shield", "boots", "accessory"};

// The catalogue of one of `kEquipmentKinds`; none for another text.
std::optional<EquipmentTable> build_equipment_table(std::string_view type);

// The catalogue rows of items named by kind and id, for readers of long lists: each catalogue is
// built once, when first asked.
class EquipmentRows {
 public:
  // Nothing for a kind that is none of `kEquipmentKinds` or an id its catalogue lacks.
  const EquipmentRecord* find(std::string_view type, std::int64_t id);

 private:
  std::array<std::optional<EquipmentTable>, kEquipmentKinds.size()> catalogues_;
};

}  // namespace game
