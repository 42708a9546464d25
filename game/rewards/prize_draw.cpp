/*
 * Turns a box rarity into prizes in two stages: `roll_prize_slots()` settles a rarity and a kind
 * for each slot, then `resolve_prize()` picks the actual prize and credits it to `Global` at once.
 * The returned entries are a record for display, so resolving a slot twice would pay twice. Slots
 * are resolved in draw order, and an earlier prize can affect a later one: if an item comes up
 * twice in one box, the first joins the inventory and the second counts as a duplicate.
 */
#include "game/rewards/prize_draw.h"

#include <algorithm>
#include <array>

#include "game/numbers/number.h"
#include "game/rewards/pools.h"
#include "game/state/global.h"
#include "game/state/utils.h"

namespace game {
namespace {

struct ResourcePrizeRow {
  std::string_view resource;
  std::string_view rarity;
  ResourcePrizeRange range;
};

constexpr std::array<ResourcePrizeRow, 9> kResourcePrizes = {{
    {"gold", "common", {30, 45}},
    {"gold", "uncommon", {50, 89}},
    {"gold", "rare", {120, 153}},
    {"soul", "common", {32, 71}},
    {"soul", "uncommon", {89, 141}},
    {"soul", "rare", {211, 290}},
    {"blood", "common", {1, 2}},
    {"blood", "uncommon", {3, 4}},
    {"blood", "rare", {5, 7}},
}};

// The first row doubles as the fallback for an unknown rarity, so "common" has to stay in front.
constexpr std::array<std::pair<std::string_view, std::int64_t>, 4> kPrizeCounts = {{
    {"common", 3}, {"uncommon", 4}, {"rare", 5}, {"legendary", 6}}};

PrizeEntry card_prize(Global& state, std::string_view rarity) {
  PrizeEntry entry;
  entry.type = "card";
  std::vector<CreepRecord*>* pool = card_pool(state, rarity);
  CreepRecord* const* drawn = pool ? state.get_random(*pool) : nullptr;
  // With no pool or nothing drawn, the entry keeps id 0 and nothing is credited.
  if (!drawn) return entry;
  entry.id = (*drawn)->id;
  gain_creep_copy(**drawn);
  return entry;
}

PrizeEntry item_prize(Global& state, std::string_view rarity) {
  const std::string_view* kind = state.get_random(state.drop_type_equip);
  PrizeEntry entry;
  entry.type = "equip";
  entry.equip_type = *kind;
  std::vector<const EquipmentRecord*> candidates;
  for (const EquipmentRecord& item : *item_catalogue(state, *kind))
    if (item.rarity == rarity) candidates.push_back(&item);
  const EquipmentRecord* const* drawn = state.get_random(candidates);
  if (!drawn) return entry;
  const EquipmentRecord& item = **drawn;
  entry.id = item.id;
  record_collected_item(state, item.id, item.type);
  // Ownership has to be checked before the insertion below; afterwards the new item would find
  // itself and be taken for a duplicate.
  for (const EquipmentRecord& owned : state.available_equips)
    if (owned.id == item.id) entry.own = true;
  if (entry.own) {
    state.receive_souls(kDuplicateItemSouls, false);
    state.receive_gold(kDuplicateItemGold, false);
  } else {
    state.available_equips.insert(state.available_equips.begin(), item);
  }
  return entry;
}

PrizeEntry resource_prize(Global& state, std::string_view resource, std::string_view rarity) {
  ResourcePrizeRange range = resource_prize_range(resource, rarity);
  // The roll is per campaign level. With the maximum excluded, uncommon gold rolls 50 to 88, which
  // at level 3 pays 150 to 264.
  std::int64_t amount = (Number(state.random(range.min, range.max)) * state.currentLevel).whole();
  if (resource == "gold") state.receive_gold(amount, false);
  if (resource == "soul") state.receive_souls(amount, false);
  if (resource == "blood") state.receive_blood(amount, false);
  PrizeEntry entry;
  entry.type = resource;
  entry.rarity = rarity;
  entry.amount = amount;
  return entry;
}

}  // namespace

void record_collected_item(Global& state, std::int64_t id, std::string_view type) {
  auto& owned = state.equipments_owned;
  if (std::any_of(owned.begin(), owned.end(), [id](const CollectedEquip& entry) { return entry.id == id; })) return;
  owned.push_back({id, std::string(type)});
}

std::int64_t prize_count(std::string_view box_rarity) {
  for (const auto& [rarity, count] : kPrizeCounts)
    if (rarity == box_rarity) return count;
  return kPrizeCounts.front().second;
}

ResourcePrizeRange resource_prize_range(std::string_view resource, std::string_view rarity) {
  for (const ResourcePrizeRow& row : kResourcePrizes)
    if (row.resource == resource && row.rarity == rarity) return row.range;
  return {};
}

// A rare box gets one guaranteed slot of its own rarity and four rolled ones, five in all. A
// common box, or one whose rarity has no pool, rolls every slot. The guaranteed slot holds a view
// of `box_rarity`, so that text must outlive the slots.
std::vector<PrizeSlot> roll_prize_slots(Global& state, std::string_view box_rarity) {
  std::vector<PrizeSlot> slots;
  std::int64_t count = prize_count(box_rarity);
  bool guaranteed = card_pool(state, box_rarity) && box_rarity != "common";
  if (guaranteed) slots.push_back({box_rarity, *state.get_random(state.drop_equip_or_card)});
  while (static_cast<std::int64_t>(slots.size()) < count) {
    std::string_view rarity = state.get_random_rarity();
    slots.push_back({rarity, state.get_random_drop_type()});
  }
  return slots;
}

PrizeEntry resolve_prize(Global& state, const PrizeSlot& slot) {
  if (slot.type == "card") return card_prize(state, slot.rarity);
  if (slot.type == "equip") return item_prize(state, slot.rarity);
  return resource_prize(state, slot.type, slot.rarity);
}

std::vector<PrizeEntry> draw_prizes(Global& state, const Utils& sounds, std::string_view box_rarity) {
  std::vector<PrizeSlot> slots = roll_prize_slots(state, box_rarity);
  if (box_rarity == "legendary") sounds.play_effect("LegendaryDrop");
  std::vector<PrizeEntry> shown;
  shown.reserve(slots.size());
  // Inserting at the front reverses the list: slots A, B, C are shown as C, B, A.
  for (const PrizeSlot& slot : slots) shown.insert(shown.begin(), resolve_prize(state, slot));
  return shown;
}

}  // namespace game
