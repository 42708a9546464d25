/*
 * Rules for owned creeps: listing order, deck membership, the soul price of levels and the copies
 * a rank takes. The functions keep no state of their own and work on the records and `Global`
 * passed in. The buying and deck functions check first and return false with nothing changed.
 */
#include "game/creeps/creep_rules.h"

#include <algorithm>
#include <array>

#include "game/state/global.h"
#include "game/state/quests.h"

namespace game {

namespace {
constexpr std::array<std::string_view, 4> kRarityOrder = {"common", "uncommon", "rare", "legendary"};
}  // namespace

// One pass per rarity keeps table order within it; a creep whose rarity is not in `kRarityOrder`
// is left out. The pointers refer into `creeps`.
std::vector<CreepRecord*> sorted_by_rarity(CreepTable& creeps) {
  std::vector<CreepRecord*> sorted;
  sorted.reserve(creeps.size());
  for (std::string_view rarity : kRarityOrder)
    for (CreepRecord& creep : creeps)
      if (creep.rarity == rarity) sorted.push_back(&creep);
  return sorted;
}

// Deck creeps come first, in table order rather than the order of `state.deck`.
std::vector<CreepRecord*> creep_screen_order(CreepTable& creeps) {
  std::vector<CreepRecord*> order;
  for (CreepRecord& creep : creeps)
    if (creep.is_on_deck) order.push_back(&creep);
  for (CreepRecord* creep : sorted_by_rarity(creeps))
    if (creep->own && !creep->is_on_deck) order.push_back(creep);
  return order;
}

bool add_to_deck(Global& state, std::int64_t id) {
  CreepRecord* creep = state.Units.find(id);
  if (!creep || !creep->own || creep->is_on_deck || state.deck.size() >= kDeckSize) return false;
  if (std::find(state.deck.begin(), state.deck.end(), id) != state.deck.end()) return false;
  state.deck.push_back(id);
  creep->is_on_deck = true;
  return true;
}

// The last creep in the deck cannot be removed.
bool remove_from_deck(Global& state, std::int64_t id) {
  auto at = std::find(state.deck.begin(), state.deck.end(), id);
  if (at == state.deck.end() || state.deck.size() <= 1) return false;
  state.deck.erase(at);
  if (CreepRecord* creep = state.Units.find(id)) creep->is_on_deck = false;
  return true;
}

Number level_up_cost(Number level, std::int64_t step) {
  Number sum = 0;
  for (std::int64_t k = 0; k < step; ++k) {
    Number at = level.truncated() + k;
    sum += Number(10) * ((at * at) / 2);
  }
  // Level 0 with step 1 sums to 0 and so costs 5; level 2 with step 1 costs 10 * (4 / 2) = 20.
  return sum == 0 ? Number(5) : sum;
}

bool buy_creep_levels(Global& state, Quests* quests, CreepRecord& creep, std::int64_t step) {
  // A step of 0 would otherwise be charged the minimum price of 5.
  if (step <= 0) return false;
  Number cost = level_up_cost(decrypt(creep.level), step);
  if (!state.do_player_have_enough_souls(cost)) return false;
  if (quests) {
    quests->update_quest_current_amount("level_up_creeps", step, true);
    quests->update_quest_current_amount("level_up_creeps", step, false);
  }
  creep.level = sum_encrypted(creep.level, step);
  state.spend_player_souls(cost);
  return true;
}

std::int64_t rank_up_cards_needed(std::string_view rarity) {
  if (rarity == "common") return 23;
  if (rarity == "uncommon") return 13;
  if (rarity == "rare") return 5;
  if (rarity == "legendary") return 3;
  // Zero marks an unknown rarity, which `can_rank_up` refuses.
  return 0;
}

bool can_rank_up(const CreepRecord& creep) {
  std::int64_t needed = rank_up_cards_needed(creep.rarity);
  return needed > 0 && decrypt(creep.quantity) >= needed;
}

bool rank_up(CreepRecord& creep) {
  if (!can_rank_up(creep)) return false;
  creep.rank = sum_encrypted(creep.rank, 1);
  // One copy stays behind: a common creep with 23 copies pays 22 and keeps 1.
  creep.quantity = subtract_encrypted(creep.quantity, rank_up_cards_needed(creep.rarity) - 1);
  return true;
}

}  // namespace game
