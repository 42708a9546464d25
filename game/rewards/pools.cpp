/*
 * Maps rarity and kind names to tables inside `Global` by exact, case-sensitive match; the
 * pointers lead to the live data, so a change made through them changes the game state, and they
 * mustn't outlive it.
 */
#include "game/rewards/pools.h"

#include "game/state/global.h"

namespace game {

std::vector<CreepRecord*>* card_pool(Global& state, std::string_view rarity) {
  if (rarity == "common") return &state.card_common;
  if (rarity == "uncommon") return &state.card_uncommon;
  if (rarity == "rare") return &state.card_rare;
  if (rarity == "legendary") return &state.card_legendary;
  return nullptr;
}

EquipmentTable* item_catalogue(Global& state, std::string_view kind) {
  if (kind == "sword") return &state.sword_equipments;
  if (kind == "shield") return &state.shield_equipments;
  if (kind == "accessory") return &state.accessory_equipments;
  if (kind == "boots") return &state.boots_equipments;
  return nullptr;
}

}  // namespace game
