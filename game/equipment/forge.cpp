/*
 * Prices, rates and carries out forge attempts on runes. The chance and the blood price are
 * computed afresh from the slots and the rune's level each time they are asked for. An attempt
 * empties stale slots, checks, draws, pays, uses up the slots' contents and, on success, changes
 * the rune. Created runes then open further ones through a fixed table.
 */
#include "game/equipment/forge.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/data/rune_effects.h"
#include "game/equipment/forge_offers.h"
#include "game/state/global.h"
#include "game/state/quests.h"

namespace game {

namespace {

constexpr std::int64_t kBloodPerRuneLevel = 450;

// A rarity's position here is both its row and its column in kSuccessTable, so the two must keep
// the same order.
constexpr std::array<std::string_view, 4> kRarities = {"common", "uncommon", "rare", "legendary"};

// Rows: the item's rarity; columns: the rune's.
constexpr std::array<std::array<std::int64_t, 4>, 4> kSuccessTable = {{
    {65, 35, 20, 5},
    {85, 75, 35, 15},
    {95, 85, 55, 25},
    {100, 100, 85, 65},
}};

struct Unlock {
  std::int64_t forged;
  std::array<std::int64_t, 4> unlocks;  // 0 fills the unused places
};
constexpr std::array<Unlock, 13> kUnlockTable = {{
    {7001, {7003, 7009, 7017, 0}},
    {7002, {7003, 7004, 7016, 0}},
    {7003, {7002, 7006, 0, 0}},
    {7004, {7002, 7006, 7008, 7015}},
    {7005, {7009, 7012, 7013, 7018}},
    {7006, {7003, 7004, 7009, 7012}},
    {7009, {7005, 7006, 7007, 0}},
    {7010, {7005, 7013, 0, 0}},
    {7011, {7014, 7015, 7019, 0}},
    {7012, {7005, 7006, 7014, 7015}},
    {7013, {7010, 7012, 7014, 0}},
    {7014, {7011, 7012, 7013, 0}},
    {7015, {7004, 7011, 7012, 7020}},
}};
constexpr std::int64_t kFirstRune = 7001;

std::optional<std::size_t> rarity_index(std::string_view rarity) {
  auto found = std::find(kRarities.begin(), kRarities.end(), rarity);
  if (found == kRarities.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kRarities.begin());
}

// The rarity a slot counts with: its gem's, or its item's in the catalogue of the slot's kind.
std::string_view slot_rarity(const Global& state, std::string_view kind, std::int64_t id) {
  // Gems come first, as they fit any slot kind. An id found in neither place gets an empty rarity,
  // which slot_success_value counts as 0.
  if (const BloodGem* gem = blood_gem(id)) return gem->rarity;
  const EquipmentRecord* row = catalogue_row(state, kind, id);
  return row ? std::string_view(row->rarity) : std::string_view();
}

bool is_maxed(const RuneRecord& rune) { return rune.created && rune_level(rune) >= kMaxRuneLevel; }

}  // namespace

std::int64_t slot_success_value(std::string_view item_rarity, std::string_view rune_rarity) {
  std::optional<std::size_t> item = rarity_index(item_rarity), rune = rarity_index(rune_rarity);
  return item && rune ? kSuccessTable[*item][*rune] : 0;
}

// For a rare rune at level 10, one common and one rare item give 20 + 55 - 10 = 65; four legendary
// items give 4 × 85 - 10 = 330, held to 100.
std::int64_t success_chance(const Global& state, const ForgeSlots& slots, const RuneRecord& rune) {
  std::int64_t chance = 0;
  for (std::string_view kind : kForgeSlotKinds)
    if (const std::optional<std::int64_t>& id = *forge_slot(slots, kind))
      chance += slot_success_value(slot_rarity(state, kind, *id), rune.rarity);
  return std::clamp<std::int64_t>(chance - rune_level(rune), 1, 100);
}

// A level 3 rune with gem 992 in one slot and an item in another costs 450 × 3 + 1500 = 2850; the
// item adds no blood.
std::int64_t blood_needed(const ForgeSlots& slots, const RuneRecord& rune) {
  std::int64_t blood = kBloodPerRuneLevel * rune_level(rune);
  for (std::string_view kind : kForgeSlotKinds)
    if (const std::optional<std::int64_t>& id = *forge_slot(slots, kind))
      if (const BloodGem* gem = blood_gem(*id)) blood += gem->cost;
  return blood;
}

bool any_slot_filled(const ForgeSlots& slots) { return slots.sword || slots.shield || slots.boots || slots.accessory; }

// The slot test is needed because success_chance never falls below 1, so empty slots would still
// have a chance.
bool can_attempt(const Global& state, const ForgeSlots& slots, const RuneRecord& rune) {
  return any_slot_filled(slots) && blood_needed(slots, rune) < state.get_blood() && !is_maxed(rune);
}

void auto_fill(Global& state, const RuneRecord& rune) {
  for (std::string_view kind : kForgeSlotKinds) {
    std::optional<std::int64_t>& slot = *forge_slot(state.runes_to_be_created, kind);
    slot.reset();
    // Owned items are listed before the gems, so a gem is taken only when no unworn item matches.
    for (const EquipmentRecord& offer : forge_offers(state, kind)) {
      if (offer.rarity == rune.rarity) {
        slot = offer.id;
        break;
      }
    }
  }
}

std::optional<ForgeOutcome> forge_attempt(Global& state, Quests* quests, std::int64_t rune_id) {
  RuneRecord* rune = state.runes.find(rune_id);
  if (!rune) return std::nullopt;
  drop_stale_forge_slots(state);
  ForgeSlots& slots = state.runes_to_be_created;
  if (!can_attempt(state, slots, *rune)) return std::nullopt;

  std::vector<int> draw = Global::create_drop_rate(success_chance(state, slots, *rune));
  const int* drawn = state.get_random(draw);
  ForgeOutcome outcome;
  // An empty draw counts as a failure, and the attempt is still paid for.
  outcome.success = drawn && *drawn == 1;
  // Paid before the loop below, since blood_needed reads the gems from the slots that the loop
  // empties.
  state.spend_player_blood(blood_needed(slots, *rune));
  for (std::string_view kind : kForgeSlotKinds) {
    std::optional<std::int64_t>& slot = *forge_slot(slots, kind);
    // A gem has no inventory record to remove. The reset comes last because the lambda reads the
    // slot.
    if (slot && !blood_gem(*slot))
      std::erase_if(state.available_equips, [&](const EquipmentRecord& item) { return item.id == *slot; });
    slot.reset();
  }
  if (outcome.success) {
    outcome.forged_now = !rune->created;
    if (rune->created)
      rune->level = encrypt(std::min(rune_level(*rune) + 1, kMaxRuneLevel));
    else
      rune->created = true;
    if (std::string_view potion = potion_of_rune(rune_id); !potion.empty())
      for (PotionRecord& record : state.consumables)
        if (record.name == potion) record.is_equiped = true;
    if (quests) {
      quests->update_quest_current_amount("create_or_level_up_rune", 1, true);
      quests->update_quest_current_amount("create_or_level_up_rune", 1, false);
    }
  }
  outcome.level = rune_level(*rune);
  return outcome;
}

// With only 7001 and 7002 created, the result is 7001, 7003, 7004, 7009, 7016, 7017.
std::vector<std::int64_t> unlocked_runes(const RuneTable& runes) {
  std::vector<std::int64_t> out = {kFirstRune};
  for (const Unlock& row : kUnlockTable) {
    const RuneRecord* rune = runes.find(row.forged);
    if (!rune || !rune->created) continue;
    for (std::int64_t id : row.unlocks)
      if (id != 0) out.push_back(id);
  }
  // Several rows can unlock the same rune, and unique drops only neighbouring equals, so the sort
  // must come first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace game
