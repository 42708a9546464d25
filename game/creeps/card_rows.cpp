/*
 * Makes cards from creep records and packs them into rows inside a list. The caller owns the cards
 * and the list until they are added to a parent.
 */
#include "game/creeps/card_rows.h"

namespace game {

std::unique_ptr<Card> make_card(const CreepRecord& creep) {
  auto card = std::make_unique<Card>();
  card->show_creep(creep);
  return card;
}

std::unique_ptr<engine::VBoxContainer> make_card_list(std::string name) {
  auto list = std::make_unique<engine::VBoxContainer>(std::move(name));
  list->separation = kCardGap;
  list->mouse_filter = engine::MouseFilter::Pass;
  return list;
}

void lay_out_cards(engine::Node& list, std::vector<std::unique_ptr<Card>> cards, std::string_view group) {
  engine::HBoxContainer* row = nullptr;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // A new row starts at cards 0, 4, 8 and so on, so six cards give a row of four and a row of
    // two. Card 0 creates the first row, so `row` is never null below.
    if (i % kCardsPerRow == 0) {
      row = list.add_child_new<engine::HBoxContainer>("CardsColumns");
      row->separation = kCardGap;
      row->mouse_filter = engine::MouseFilter::Pass;
      if (!group.empty()) row->add_to_group(group);
    }
    if (!group.empty()) cards[i]->add_to_group(group);
    cards[i]->mouse_filter = engine::MouseFilter::Stop;
    // The move empties cards[i], so its group and mouse filter have to be set before this.
    row->add_child(std::move(cards[i]));
  }
}

}  // namespace game
