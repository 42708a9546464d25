#pragma once
// Lists of creep cards, four to a row: each row is a `CardsColumns` box that only lines its
// cards up. The deck builder, the collection viewer and the creep information screen use it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/box_container.h"
#include "game/creeps/card.h"

namespace game {

inline constexpr std::size_t kCardsPerRow = 4;
inline constexpr double kCardGap = 8;

// A card of the player's creep, ready to add: members, name and animation from the record.
std::unique_ptr<Card> make_card(const CreepRecord& creep);

// A vertical list for card rows.
std::unique_ptr<engine::VBoxContainer> make_card_list(std::string name);

// Adds the cards to `list` in order, four to a row; with a group, every row and card joins it.
void lay_out_cards(engine::Node& list, std::vector<std::unique_ptr<Card>> cards, std::string_view group = {});

}  // namespace game
