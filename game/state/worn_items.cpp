/*
 * Finds a creep's slot by kind and derives each item's worn mark by searching the slots of all
 * creeps, so marks follow from the slots alone.
 */
#include "game/state/worn_items.h"

namespace game {

std::optional<std::int64_t>* creep_slot(CreepRecord& creep, std::string_view kind) {
  if (kind == "sword") return &creep.sword;
  if (kind == "shield") return &creep.shield;
  if (kind == "boots") return &creep.boots;
  if (kind == "accessory") return &creep.accessory;
  return nullptr;
}

bool is_worn(const CreepTable& creeps, std::int64_t item_id) {
  // An empty slot compares unequal to any id, even 0.
  for (const CreepRecord& creep : creeps)
    for (const std::optional<std::int64_t>& slot : {creep.sword, creep.shield, creep.boots, creep.accessory})
      if (slot == item_id) return true;
  return false;
}

void mark_worn_items(const CreepTable& creeps, std::vector<EquipmentRecord>& items) {
  for (EquipmentRecord& item : items) item.equipped = is_worn(creeps, item.id);
}

}  // namespace game
