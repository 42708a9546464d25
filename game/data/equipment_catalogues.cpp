#include "game/data/equipment_catalogues.h"

namespace game {

std::optional<EquipmentTable> build_equipment_table(std::string_view type) {
  if (type == "sword") return build_sword_table();
  if (type == "shield") return build_shield_table();
  if (type == "boots") return build_boots_table();
  if (type == "accessory") return build_accessory_table();
  return std::nullopt;
}

}  // namespace game
