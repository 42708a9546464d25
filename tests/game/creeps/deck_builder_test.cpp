/*
 * Taps through the deck screen and its collection viewer and compares the cards on show with the
 * deck in the state. A tap on a card in the upper row takes it off the deck, and a tap in the list
 * of owned creeps adds it, after which both are read again. Taps rebuild the rows, so the tests
 * look their cards up afresh, and the counting helpers pass over nodes that are waiting to be
 * deleted.
 */
#include <gtest/gtest.h>

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/creeps/card.h"
#include "game/creeps/cards_collection.h"
#include "game/creeps/deck_builder.h"
#include "tests/game/creeps/creeps_fixture.h"

namespace game {
namespace {

// Builds on the creeps shell fixture, whose cards_in reads a list in the order shown, whether its
// cards sit directly in it or inside rows.
class DeckBuilderTest : public CreepsShellTest {
 protected:
  DeckBuilder* open_deck() { return open_screen<DeckBuilder>("DeckButton", "Controls"); }

  // A replaced row stays among the children until it is freed, so rows queued for deletion are
  // left out. Adding the negated flag counts 1 for each of the others.
  std::size_t rows_in(const engine::Node& list) {
    std::size_t rows = 0;
    for (engine::Node* child : list.children()) rows += !child->is_queued_for_deletion();
    return rows;
  }
  // Gives null for a creep without a card in the list, so a caller may use it just for ids it
  // knows to be there.
  Card* available_card(DeckBuilder& deck, std::int64_t id) {
    for (Card* card : cards_in(*deck.available_list()))
      if (card->id == id) return card;
    return nullptr;
  }
};

// A creep on the deck stays in the list of owned creeps, and its half opacity there is what marks
// it as taken.
TEST_F(DeckBuilderTest, ANewPlayerSeesTheGoblinInBothRowsFadedBelow) {
  DeckBuilder* deck = open_deck();
  ASSERT_NE(deck, nullptr);
  EXPECT_EQ(state->game_state, "deck");
  EXPECT_EQ(ids(cards_in(*deck->deck_row())), (std::vector<std::int64_t>{1}));
  std::vector<Card*> available = cards_in(*deck->available_list());
  ASSERT_EQ(ids(available), (std::vector<std::int64_t>{1}));
  EXPECT_DOUBLE_EQ(available[0]->modulate.a, 0.5);
  EXPECT_DOUBLE_EQ(cards_in(*deck->deck_row())[0]->modulate.a, 1);
}

// The taps run in order on one deck. The deck keeps at least one creep and at most four, so the
// first tap and the one on a fifth creep change nothing.
TEST_F(DeckBuilderTest, TapsAddAndRemoveDeckCreeps) {
  own({2, 3, 22, 20, 45});
  DeckBuilder* deck = open_deck();
  struct Tap {
    const char* what;
    bool deck_row;
    std::int64_t id;
    std::vector<std::int64_t> deck;
  };
  const Tap taps[] = {
      {"the only deck card stays", true, 1, {1}},
      {"an owned creep is added", false, 2, {1, 2}},
      {"tapping it again adds nothing", false, 2, {1, 2}},
      {"third", false, 22, {1, 2, 22}},
      {"fourth", false, 45, {1, 2, 22, 45}},
      {"a full deck takes no fifth", false, 3, {1, 2, 22, 45}},
      {"a deck card is removed", true, 2, {1, 22, 45}},
  };
  for (const Tap& tap : taps) {
    SCOPED_TRACE(tap.what);
    Card* target = nullptr;
    // The card is looked up anew for each tap, because the tap before it may have rebuilt the
    // list.
    for (Card* card : cards_in(tap.deck_row ? *deck->deck_row() : *deck->available_list()))
      if (card->id == tap.id) target = card;
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(press(target));
    step();
    EXPECT_EQ(state->deck, tap.deck);
    // The row on the screen must follow the deck in the order of adding, not in the order of the
    // list below it.
    EXPECT_EQ(ids(cards_in(*deck->deck_row())), tap.deck);
  }
  // The removed creep's new card in the rebuilt list shows at full opacity; the added ones faded.
  EXPECT_DOUBLE_EQ(available_card(*deck, 2)->modulate.a, 1);
  EXPECT_DOUBLE_EQ(available_card(*deck, 45)->modulate.a, 0.5);
  // Commons first; among the rares 22 before 20.
  EXPECT_EQ(ids(cards_in(*deck->available_list())), (std::vector<std::int64_t>{1, 2, 3, 22, 20, 45}));
}

// A press on another rarity switches the filter straight over, and a second press on the same one
// clears it, which is why common appears twice. A rarity without owned creeps gives an empty list.
TEST_F(DeckBuilderTest, FilterShowsOneRarityAndSwitchesOrClears) {
  own({2, 3, 12, 13, 14, 28, 34, 35, 10, 5});
  DeckBuilder* deck = open_deck();
  EXPECT_EQ(rows_in(*deck->available_list()), 3u);  // eleven cards: two full rows and one of three
  struct Press {
    const char* rarity;
    std::vector<std::int64_t> shown;
  };
  const Press presses[] = {
      {"rare", {5, 10}},
      {"legendary", {}},
      {"common", {1, 2, 3, 12, 13, 14, 28, 34, 35}},
      {"common", {1, 2, 3, 12, 13, 14, 28, 34, 35, 5, 10}},
  };
  for (const Press& c : presses) {
    SCOPED_TRACE(c.rarity);
    ASSERT_TRUE(press(deck->filter_button(c.rarity)));
    step();
    EXPECT_EQ(ids(cards_in(*deck->available_list())), c.shown);
  }
  ASSERT_TRUE(press(deck->filter_button("rare")));
  // The button of the chosen rarity grows, which shows the player which filter is on.
  EXPECT_GT(deck->filter_button("rare")->size().x, deck->filter_button("common")->size().x);
  // Removing a creep from the deck redraws the list with the filter kept.
  state->Units.find(5)->own = true;
  ASSERT_TRUE(press(available_card(*deck, 5)));
  step();
  ASSERT_EQ(state->deck, (std::vector<std::int64_t>{1, 5}));
  // The deck is now 1 and 5, so index 1 is the rare creep just added.
  ASSERT_TRUE(press(cards_in(*deck->deck_row())[1]));
  step();
  EXPECT_EQ(ids(cards_in(*deck->available_list())), (std::vector<std::int64_t>{5, 10}));
}

// The drag starts over the list at a point where cards may lie, so a drag mistaken for a tap would
// add a creep to the deck.
TEST_F(DeckBuilderTest, ScrollingTheOwnedListNeverChangesTheDeck) {
  // Owning the whole catalogue makes the list taller than its window; otherwise there would be
  // nothing to scroll.
  own_all();
  DeckBuilder* deck = open_deck();
  step();
  engine::ScrollContainer* scroll = deck->available_scroll();
  ASSERT_TRUE(scroll->can_scroll(true));
  engine::Rect2 area = scroll->global_rect();
  engine::Vector2 from = area.position + engine::Vector2{area.size.x * 0.3, area.size.y * 0.7};
  // Dragging 300 up moves the list down by more than 100. The thirty frames after it give a late
  // tap time to show in the deck.
  tap::drag(tree, from, from - engine::Vector2{0, 300});
  step(30);
  EXPECT_GT(scroll->scroll().y, 100);
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{1}));
  tap::drag(tree, from - engine::Vector2{0, 250}, from);
  step(30);
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{1}));
}

// The viewer is for looking only: a tap on creep 2, which is owned and would fit the deck, must
// not add it. An unowned creep hides its name behind question marks.
TEST_F(DeckBuilderTest, CollectionViewerShowsEveryCreepAndTheOwnedCount) {
  own({2});
  DeckBuilder* deck = open_deck();
  ASSERT_TRUE(press(deck->collection_button()));
  step();
  auto* viewer = dynamic_cast<CardsCollection*>(deck->get_node_or_null("CardsCollection"));
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(state->game_state, "viewing_card_collection");
  EXPECT_EQ(viewer->total()->text, "2/45");
  // Four cards to a row put 45 creeps in twelve rows, the last with a single card.
  EXPECT_EQ(rows_in(*viewer->list()), 12u);
  std::vector<Card*> cards = cards_in(*viewer->list());
  ASSERT_EQ(cards.size(), 45u);
  EXPECT_EQ(cards.back()->id, 45);
  EXPECT_EQ(cards[0]->name_label()->text, "Goblin");
  EXPECT_DOUBLE_EQ(cards[0]->modulate.a, 0.5);  // on the deck
  EXPECT_EQ(cards[2]->name_label()->text, "???");
  ASSERT_TRUE(press(cards[1]));
  step();
  EXPECT_EQ(state->deck, (std::vector<std::int64_t>{1}));
  ASSERT_TRUE(press(viewer->close_button()));
  step();
  // Closing has to give the deck screen its state name back as well as remove the viewer.
  EXPECT_EQ(state->game_state, "deck");
  EXPECT_EQ(deck->get_node_or_null("CardsCollection"), nullptr);

  own_all();
  ASSERT_TRUE(press(deck->collection_button()));
  step();
  // The closed viewer is gone, so the pointer is fetched again, and the new viewer counts the
  // creeps owned by now.
  viewer = dynamic_cast<CardsCollection*>(deck->get_node_or_null("CardsCollection"));
  EXPECT_EQ(viewer->total()->text, "45/45");
}

}  // namespace
}  // namespace game
