#pragma once
// The rune forge: the success chance and blood price of an attempt from the four slots, the auto
// fill, the attempt itself and the runes that forged runes unlock on the board.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/data/rune_record.h"
#include "game/state/records.h"

namespace game {

class Global;
class Quests;

// The per-cent one slot adds, by the rarity of its item and that of the rune.
std::int64_t slot_success_value(std::string_view item_rarity, std::string_view rune_rarity);

// The slots' values less the rune's level, held within 1 to 100 (a sum of exactly 0 is 1 too).
std::int64_t success_chance(const Global& state, const ForgeSlots& slots, const RuneRecord& rune);

// 450 × the rune's level plus the cost of every blood gem in the slots.
std::int64_t blood_needed(const ForgeSlots& slots, const RuneRecord& rune);

bool any_slot_filled(const ForgeSlots& slots);

// At least one slot filled, more blood than the price (an equal balance is not enough), and the
// rune either unforged or below level 100.
bool can_attempt(const Global& state, const ForgeSlots& slots, const RuneRecord& rune);

// Each slot gets the first unworn owned item of its kind and of the rune's rarity, else the blood
// gem of that rarity; whatever the slots held is replaced.
void auto_fill(Global& state, const RuneRecord& rune);

struct ForgeOutcome {
  bool success = false;
  bool forged_now = false;  // the success forged the rune (else it raised its level)
  std::int64_t level = 1;   // the rune's level afterwards
};

// One attempt on the rune: stale slots are emptied first and the chance and price worked out now;
// none (nothing spent) when the attempt cannot be made. Success or not, the blood and the slot items
// are spent and the slots emptied; a success forges the rune or raises it by one level, unlocks its
// potion and moves the rune quests.
std::optional<ForgeOutcome> forge_attempt(Global& state, Quests* quests, std::int64_t rune_id);

// The runes whose buttons can be chosen: 7001 and every rune a forged rune unlocks, ascending.
std::vector<std::int64_t> unlocked_runes(const RuneTable& runes);

}  // namespace game
