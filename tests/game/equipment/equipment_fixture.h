#pragma once
// A fresh game state with helpers to own items, set a creep's slots and fill the wallet.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "engine/services/test_services.h"
#include "game/data/equipment_catalogues.h"
#include "game/equipment/equip_slot.h"
#include "game/equipment/item_actions.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/singletons.h"
#include "tests/game/state/state_fixture.h"

namespace game {

// Adds the catalogue item to the inventory (at its end) and returns the owned record.
inline EquipmentRecord& own_item(Global& state, std::int64_t id, std::int64_t level = 1, std::int64_t reforged = 0) {
  EquipmentRecord item = *build_equipment_table(equipment_type_of_id(id))->find(id);
  item.level = encrypt(level);
  item.reforged = encrypt(reforged);
  state.available_equips.push_back(item);
  return state.available_equips.back();
}

// The live tile of that item id in the tree; nullptr when none.
inline EquipSlot* find_item_tile(const engine::SceneTree& tree, std::int64_t id) {
  for (engine::Node* node : tree.nodes_in_group("equipments"))
    if (auto* tile = dynamic_cast<EquipSlot*>(node); tile && tile->id == id && !tile->is_queued_for_deletion()) return tile;
  return nullptr;
}

class EquipmentStateTest : public StateTest {
 protected:

  EquipmentRecord& own(std::int64_t id, std::int64_t level = 1, std::int64_t reforged = 0) {
    return own_item(*state, id, level, reforged);
  }
  EquipmentRecord* owned(std::int64_t id) { return owned_item(*state, id); }
  void set_gold(std::int64_t gold) { state->player_resources.gold = encrypt(gold); }
  void set_blood(std::int64_t blood) { state->player_resources.blood = encrypt(blood); }
  CreepRecord& creep(std::int64_t id) { return *state->Units.find(id); }
};

}  // namespace game
