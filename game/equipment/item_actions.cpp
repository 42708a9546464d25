/*
 * Changes the player's items and the creeps' slots, each action checking its conditions before it
 * writes anything. Slots hold item ids, and the worn marks are worked out again from them after a
 * slot changes.
 */
#include "game/equipment/item_actions.h"

#include <algorithm>

#include "game/equipment/item_prices.h"
#include "game/state/global.h"
#include "game/state/worn_items.h"

namespace game {

// The pointer leads into the inventory vector, so adding or erasing items can leave it dangling.
EquipmentRecord* owned_item(Global& state, std::int64_t item_id) {
  auto found = std::find_if(state.available_equips.begin(), state.available_equips.end(),
                            [item_id](const EquipmentRecord& item) { return item.id == item_id; });
  return found == state.available_equips.end() ? nullptr : &*found;
}

bool equip_item(Global& state, std::int64_t creep_id, std::string_view kind, std::int64_t item_id) {
  EquipmentRecord* item = owned_item(state, item_id);
  CreepRecord* creep = state.Units.find(creep_id);
  std::optional<std::int64_t>* slot = creep ? creep_slot(*creep, kind) : nullptr;
  if (!item || !slot || item->type != kind) return false;
  *slot = item_id;
  mark_worn_items(state.Units, state.available_equips);
  return true;
}

void take_off_item(Global& state, std::int64_t creep_id, std::string_view kind) {
  CreepRecord* creep = state.Units.find(creep_id);
  if (std::optional<std::int64_t>* slot = creep ? creep_slot(*creep, kind) : nullptr) slot->reset();
  mark_worn_items(state.Units, state.available_equips);
}

// Gain and price are both taken from the item before its level is raised; afterwards they would be
// those of the next press.
bool level_up_item(Global& state, EquipmentRecord& item, std::int64_t step) {
  std::int64_t gained = levels_gained(item, step);
  Number price = level_up_price(item, step);
  if (gained <= 0 || !state.do_player_have_enough_gold(price)) return false;
  item.level = sum_encrypted(item.level, gained);
  state.spend_player_gold(price);
  return true;
}

// The price is fixed first, before the level goes back to 1 and the reforge count rises.
bool reforge_item(Global& state, EquipmentRecord& item) {
  Number price = reforge_price(item);
  if (!can_reforge(item) || !state.do_player_have_enough_gold(price)) return false;
  item.level = encrypt(1);
  item.reforged = sum_encrypted(item.reforged, 1);
  state.spend_player_gold(price);
  return true;
}

std::optional<std::string> recycle_item(Global& state, std::int64_t item_id) {
  EquipmentRecord* item = owned_item(state, item_id);
  if (!item) return std::nullopt;
  // Copied before the erase, which ends the record that item points to.
  std::string rarity = item->rarity;
  // The pointer's distance from the start of the vector is the item's index.
  state.available_equips.erase(state.available_equips.begin() + (item - state.available_equips.data()));
  state.receive_gold(recycle_pay(state.currentLevel), false);
  return rarity;
}

}  // namespace game
