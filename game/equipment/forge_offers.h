#pragma once
// What the rune forge's slots may hold: the player's unworn items of the slot's kind and the four
// blood gems, pseudo items that the forge takes in any slot and pays for with blood.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/equipment_record.h"
#include "game/state/records.h"

namespace game {

class Global;

struct BloodGem {
  std::int64_t id;
  std::string_view rarity;
  std::int64_t cost;  // blood
};
inline constexpr std::array<BloodGem, 4> kBloodGems = {{
    {991, "common", 500}, {992, "uncommon", 1500}, {993, "rare", 3000}, {994, "legendary", 5500}}};
inline constexpr std::string_view kBloodGemTexture = "Sprites/UI/Misc/blood.png";

// nullptr for an id that is no blood gem.
const BloodGem* blood_gem(std::int64_t id);
// The gem as an item record ("Blood Gems", type "gem", its cost as `base`), built anew each time.
EquipmentRecord blood_gem_item(const BloodGem& gem);

// The row of the player-wide catalogue copy of that kind; nullptr for another kind or id.
const EquipmentRecord* catalogue_row(const Global& state, std::string_view kind, std::int64_t id);

// The forge slots in the panel's order.
inline constexpr std::array<std::string_view, 4> kForgeSlotKinds = {"sword", "shield", "accessory", "boots"};
std::optional<std::int64_t>* forge_slot(ForgeSlots& slots, std::string_view kind);
const std::optional<std::int64_t>* forge_slot(const ForgeSlots& slots, std::string_view kind);

// The picker's list for a slot: copies of the unworn owned items of that kind in inventory order,
// then the gems 991 to 994.
std::vector<EquipmentRecord> forge_offers(const Global& state, std::string_view kind);
// The id is one that list offers now.
bool is_forge_offer(const Global& state, std::string_view kind, std::int64_t id);

// Empties every slot whose item is no longer owned, is now worn, or is of another kind.
void drop_stale_forge_slots(Global& state);

}  // namespace game
