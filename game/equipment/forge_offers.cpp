/*
 * Decides what each forge slot may hold and finds the slot, gem or catalogue row behind a kind or
 * id. The picker's list and the check of a single id apply the same test, type equal to the kind
 * and not worn, with gems accepted besides; a change to one must be made to the other.
 */
#include "game/equipment/forge_offers.h"

#include <algorithm>

#include "game/state/global.h"

namespace game {

// The pointer leads into a constant table, so it stays valid for the whole run.
const BloodGem* blood_gem(std::int64_t id) {
  for (const BloodGem& gem : kBloodGems)
    if (gem.id == id) return &gem;
  return nullptr;
}

EquipmentRecord blood_gem_item(const BloodGem& gem) {
  EquipmentRecord item;
  item.id = gem.id;
  item.texture = kBloodGemTexture;
  item.name = "Blood Gems";
  item.rarity = gem.rarity;
  // This type matches no slot kind; gems enter the offers by being appended, not through the type
  // test.
  item.type = "gem";
  item.statuses.base = gem.cost;
  return item;
}

const EquipmentRecord* catalogue_row(const Global& state, std::string_view kind, std::int64_t id) {
  const EquipmentTable* catalogue = kind == "sword"       ? &state.sword_equipments
                                    : kind == "shield"    ? &state.shield_equipments
                                    : kind == "boots"     ? &state.boots_equipments
                                    : kind == "accessory" ? &state.accessory_equipments
                                                          : nullptr;
  return catalogue ? catalogue->find(id) : nullptr;
}

// Needs a branch for every entry of kForgeSlotKinds, because loops over that list dereference the
// result without a null check.
std::optional<std::int64_t>* forge_slot(ForgeSlots& slots, std::string_view kind) {
  if (kind == "sword") return &slots.sword;
  if (kind == "shield") return &slots.shield;
  if (kind == "boots") return &slots.boots;
  if (kind == "accessory") return &slots.accessory;
  return nullptr;
}

// The cast lets both overloads share one mapping; nothing is written through it, and the result is
// const again.
const std::optional<std::int64_t>* forge_slot(const ForgeSlots& slots, std::string_view kind) {
  return forge_slot(const_cast<ForgeSlots&>(slots), kind);
}

std::vector<EquipmentRecord> forge_offers(const Global& state, std::string_view kind) {
  std::vector<EquipmentRecord> offers;
  for (const EquipmentRecord& item : state.available_equips)
    if (item.type == kind && !item.equipped) offers.push_back(item);
  for (const BloodGem& gem : kBloodGems) offers.push_back(blood_gem_item(gem));
  return offers;
}

bool is_forge_offer(const Global& state, std::string_view kind, std::int64_t id) {
  if (blood_gem(id)) return std::find(kForgeSlotKinds.begin(), kForgeSlotKinds.end(), kind) != kForgeSlotKinds.end();
  return std::any_of(state.available_equips.begin(), state.available_equips.end(), [&](const EquipmentRecord& item) {
    return item.id == id && item.type == kind && !item.equipped;
  });
}

void drop_stale_forge_slots(Global& state) {
  for (std::string_view kind : kForgeSlotKinds) {
    std::optional<std::int64_t>& slot = *forge_slot(state.runes_to_be_created, kind);
    if (slot && !is_forge_offer(state, kind, *slot)) slot.reset();
  }
}

}  // namespace game
