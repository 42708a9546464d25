/*
 * Picks a catalogue builder by kind and, for repeated lookups, keeps each built table in the slot
 * of its kind.
 */
#include "game/data/equipment_catalogues.h"

#include <algorithm>

namespace game {

std::optional<EquipmentTable> build_equipment_table(std::string_view type) {
  if (type == "sword") return build_sword_table();
  if (type == "shield") return build_shield_table();
  if (type == "boots") return build_boots_table();
  if (type == "accessory") return build_accessory_table();
  return std::nullopt;
}

const EquipmentRecord* EquipmentRows::find(std::string_view type, std::int64_t id) {
  auto kind = std::find(kEquipmentKinds.begin(), kEquipmentKinds.end(), type);
  if (kind == kEquipmentKinds.end()) return nullptr;
  std::optional<EquipmentTable>& catalogue = catalogues_[static_cast<std::size_t>(kind - kEquipmentKinds.begin())];
  if (!catalogue) catalogue = build_equipment_table(type);
  // Each of kEquipmentKinds has a branch in build_equipment_table, so the optional is filled here;
  // a new kind needs both.
  return catalogue->find(id);
}

}  // namespace game
