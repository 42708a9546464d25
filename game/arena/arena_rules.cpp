/*
 * Turns plain values such as a boss index, a health, a roll or a deck into arena decisions,
 * leaving nodes to the scene. Settling a win looks up the fought boss's progress and either
 * prepares the first-kill prize or draws a card by the roll's rarity and adds it to the player's
 * creeps. For a PVP fight the send list is built once and then drained one send at a time, while
 * the opponent's equipment is filtered into slots that are later looked up by creep id.
 */
#include "game/arena/arena_rules.h"

#include <algorithm>

#include "game/arena/arena_layout.h"
#include "game/battle/spawn.h"
#include "game/rewards/pools.h"
#include "game/state/global.h"
#include "game/state/utils.h"

namespace game::arena {
namespace {

// The highest roll of each rarity, in rising order.
struct RollRow {
  std::int64_t up_to;
  std::string_view rarity;
};
// card_rarity takes the first row that covers the roll, so the order must rise. The chances are
// 75, 18, 6 and 1 in 100.
constexpr RollRow kCardRolls[] = {{75, "common"}, {93, "uncommon"}, {99, "rare"}, {100, "legendary"}};

}  // namespace

std::string_view backdrop_for(std::int64_t index) {
  std::string_view name = kBackdrops.front().name;
  // The last row not above the index wins: 12 passes 0, 5 and 10 but not 15, which gives "4".
  for (const BackdropRow& row : kBackdrops)
    if (index >= std::int64_t(row.first_index)) name = row.name;
  return name;
}

FightEnd boss_fight_end(std::optional<Number> boss_health, bool creeps_on_field, std::int64_t sends_left) {
  if (boss_health && *boss_health <= 0) return FightEnd::Won;
  if (!creeps_on_field && sends_left <= 0) return FightEnd::Lost;
  return FightEnd::None;
}

std::string_view card_rarity(std::int64_t roll) {
  for (const RollRow& row : kCardRolls)
    if (roll <= row.up_to) return row.rarity;
  // Only a roll above 100 gets here, and it counts as legendary.
  return kCardRolls[std::size(kCardRolls) - 1].rarity;
}

std::int64_t get_card(Global& g, std::int64_t roll) {
  std::vector<CreepRecord*>* pool = card_pool(g, card_rarity(roll));
  CreepRecord* const* drawn = pool ? g.get_random(*pool) : nullptr;
  return drawn && *drawn ? (*drawn)->id : 0;
}

void add_or_update_card(Global& g, std::int64_t id) {
  if (CreepRecord* creep = g.Units.find(id)) gain_creep_copy(*creep);
}

BossWinOutcome settle_boss_win(Global& g, std::int64_t roll) {
  BossWinOutcome outcome;
  if (!g.selected_boss) return outcome;
  // A reference, so the unlock and the completion below land in the player's own state.
  BossChain& fought = g.is_shadow ? g.shadow_bosses : g.bosses;
  const std::string key = Utils::trim_and_lower(g.selected_boss->name);
  BossProgress* boss = fought.find(key);
  if (!boss) return outcome;
  if (!boss->completed) {
    outcome.kind = BossWin::FirstKill;
    outcome.prize = boss_victory_props(g, boss->index, g.is_shadow);
    // A boss whose next name is not in the chain unlocks nothing.
    if (BossProgress* next = fought.find(boss->next)) next->enable = true;
    boss->completed = true;
    return outcome;
  }
  if (g.is_shadow) return outcome;
  outcome.kind = BossWin::RepeatWin;
  // The card is given even when the boss has no daily entry.
  if (AsciiNumber* wins = g.daily_bosses.find(key)) *wins = sum_encrypted(*wins, 1);
  outcome.card = get_card(g, roll);
  add_or_update_card(g, outcome.card);
  return outcome;
}

std::vector<SendEntry> opponent_send_list(const std::vector<std::int64_t>& deck, const CreepTable& units) {
  std::vector<SendEntry> list;
  for (std::int64_t id : deck)
    if (const CreepRecord* record = units.find(id); record && record->wave_total > 0)
      list.push_back({id, record->wave_total});
  return list;
}

std::int64_t take_send(std::vector<SendEntry>& list, std::size_t index, const CreepTable& units) {
  if (index >= list.size()) return 0;
  // Read before the erase below can remove the entry.
  const std::int64_t id = list[index].id;
  if (--list[index].wave <= 0) list.erase(list.begin() + std::ptrdiff_t(index));
  return witch_rule(units, id);
}

std::vector<CreepEquipSlots> opponent_equipment(const std::vector<std::int64_t>& deck, const CreepTable& units,
                                                const std::vector<EquipmentRecord>& owned) {
  const auto kept = [&](const std::optional<std::int64_t>& item) -> std::optional<std::int64_t> {
    if (!item) return std::nullopt;
    const bool held = std::any_of(owned.begin(), owned.end(), [&](const EquipmentRecord& e) { return e.id == *item; });
    return held ? item : std::nullopt;
  };
  std::vector<CreepEquipSlots> slots;
  for (const CreepRecord& creep : units) {
    // Walking the table gives a creep one entry even if the deck lists it twice.
    if (std::find(deck.begin(), deck.end(), creep.id) == deck.end()) continue;
    slots.push_back({creep.id, kept(creep.sword), kept(creep.shield), kept(creep.boots), kept(creep.accessory)});
  }
  return slots;
}

std::optional<CreepEquipSlots> slots_of(const std::vector<CreepEquipSlots>& slots, std::int64_t id) {
  for (const CreepEquipSlots& entry : slots)
    if (entry.id == id) return entry;
  return std::nullopt;
}

}  // namespace game::arena
