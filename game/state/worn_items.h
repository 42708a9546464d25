#pragma once
// Which owned items are worn. Several creeps may wear one item, so an item's `equipped` mark is not
// kept by hand: it is worked out again from the creeps' slots after every change and every load.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/creep_record.h"
#include "game/data/equipment_record.h"

namespace game {

// The creep's slot of that kind ("sword", "shield", "boots", "accessory"); nullptr for another text.
std::optional<std::int64_t>* creep_slot(CreepRecord& creep, std::string_view kind);

// True when some creep's slot names the id.
bool is_worn(const CreepTable& creeps, std::int64_t item_id);

// Sets every owned item's `equipped` to whether some creep's slot names its id.
void mark_worn_items(const CreepTable& creeps, std::vector<EquipmentRecord>& items);

}  // namespace game
