#pragma once
// The draw pools of `Global` by name: the creep records of one rarity, the item catalogue of one kind.

#include <string_view>
#include <vector>

#include "game/data/creep_record.h"
#include "game/data/equipment_record.h"

namespace game {

class Global;

// nullptr for a rarity or kind that has no pool.
std::vector<CreepRecord*>* card_pool(Global& state, std::string_view rarity);
EquipmentTable* item_catalogue(Global& state, std::string_view kind);

}  // namespace game
