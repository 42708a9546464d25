#pragma once
// The rules of the deck, the creep lists and a creep's upgrades: card order, level-up price and
// purchase, rank-up. The screens call these; sounds, effects and redraws stay with the screens.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/creep_record.h"
#include "game/numbers/number.h"

namespace game {

class Global;
class Quests;

inline constexpr std::size_t kDeckSize = 4;

// Every record of the table: commons, then uncommons, rares and legendaries, each in table order.
std::vector<CreepRecord*> sorted_by_rarity(CreepTable& creeps);

// The creep screen's list: the deck's creeps in table order (not deck order), then the other owned
// creeps by rarity.
std::vector<CreepRecord*> creep_screen_order(CreepTable& creeps);

// Deck changes by a card tap. Adding appends a creep that is owned, not yet on the deck, while the
// deck has room; removing keeps the deck from going empty. Both keep `is_on_deck` in step and
// return whether the deck changed.
bool add_to_deck(Global& state, std::int64_t id);
bool remove_from_deck(Global& state, std::int64_t id);

// The souls `step` levels cost from `level`: the sum over k < step of 10 × ((level + k)² div 2),
// or 5 when that sum is 0. Saturates instead of overflowing.
Number level_up_cost(Number level, std::int64_t step);

// One level-up purchase of `step` levels: only when the soul balance covers the whole price, it
// moves the daily and progressive "level_up_creeps" quests by the step, raises the level and spends
// the price, in that order. False, and nothing bought, otherwise.
bool buy_creep_levels(Global& state, Quests* quests, CreepRecord& creep, std::int64_t step);

// Copies a rank-up asks for: 23 common, 13 uncommon, 5 rare, 3 legendary (0 for anything else).
std::int64_t rank_up_cards_needed(std::string_view rarity);
bool can_rank_up(const CreepRecord& creep);
// Rank + 1 for all copies but one of the needed ones; false, and nothing changed, when short.
bool rank_up(CreepRecord& creep);

}  // namespace game
