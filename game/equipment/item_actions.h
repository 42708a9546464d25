#pragma once
// What the equipment window does to the player state: equip, take off, level up, reforge and
// recycle. Each action checks what it needs (the record, the threshold, the gold) in the same call
// that changes the state, so a second press or a late dialog finds nothing left to do.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/equipment_record.h"

namespace game {

class Global;

// The player's own item with that id; nullptr when none.
EquipmentRecord* owned_item(Global& state, std::int64_t item_id);

// Puts the owned item into the creep's slot of `kind`; false (nothing changes) when the player owns
// no such item of that kind or the creep is unknown. The worn marks follow the slots.
bool equip_item(Global& state, std::int64_t creep_id, std::string_view kind, std::int64_t item_id);

// Empties the creep's slot of `kind`; the worn marks follow.
void take_off_item(Global& state, std::int64_t creep_id, std::string_view kind);

// One press of `step` levels: paid in the same call; false (nothing spent) when capped or short of gold.
bool level_up_item(Global& state, EquipmentRecord& item, std::int64_t step);

// Level 1 and one more reforge, paid; false when below the threshold or short of gold.
bool reforge_item(Global& state, EquipmentRecord& item);

// Removes the owned item and pays 85 × the dungeon level; the rarity of what went, or none when the
// player no longer owns it (nothing paid). Creeps' slots are left to the caller.
std::optional<std::string> recycle_item(Global& state, std::int64_t item_id);

}  // namespace game
