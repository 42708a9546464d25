/*
 * Tests the creep card and the parts shown with it: its look in each game state, its colours, the
 * new card popup and the rarity glow. Cards are filled from unit records or from another player's
 * record and put in the tree, then read after a step, since much of their look is refreshed per
 * frame. The global state's screen name, deck and selected card index steer that look, so tests
 * set them before they build or step the cards.
 */
#include <gtest/gtest.h>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/colours/colour_swap.h"
#include "game/creeps/card.h"
#include "game/creeps/card_prize_random.h"
#include "game/creeps/effects.h"
#include "game/data/chromas_data.h"
#include "tests/game/drawn_layout.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

class CardTest : public GameTreeTest {
 protected:
  // The creep, section and prize flag are set before the card enters the tree, and the step then
  // lets it work out its look. The id must exist in Units, since the lookup is dereferenced. The
  // tree owns the card afterwards.
  Card* add_card(std::int64_t id, std::string section = {}, bool prize = false) {
    auto card = std::make_unique<Card>();
    card->show_creep(*state->Units.find(id));
    card->section = std::move(section);
    card->prize = prize;
    Card* added = tree.root()->add_child(std::move(card));
    step();
    return added;
  }
};

TEST_F(CardTest, LookByGameState) {
  state->Units.find(2)->own = true;
  // Creep 1 is on the deck and creep 2 is owned but off it. Comparing the two cards shows that the
  // dimming comes from being on the deck.
  state->deck = {1};
  state->selected_card_index = 1;
  struct Case {
    const char* game_state;
    const char* section;
    bool prize;
    // Half transparency marks a card already on the deck, in the available section, the collection
    // viewer and the shop. A prize card in the shop is the exception and stays at 1.
    double alpha;        // of the card of creep 1, which is on the deck
    bool quantity;       // shown
    bool highlight;      // of the selected card
  };
  const Case cases[] = {
      {"deck", "available_cards", false, 0.5, false, false},
      {"deck", "deck", false, 1, false, false},
      {"blacksmith", "", false, 1, true, true},
      {"view_collection", "", false, 1, false, false},
      {"viewing_card_collection", "", false, 0.5, false, false},
      {"game_mode_selection", "", false, 1, false, false},
      {"shop", "", false, 0.5, false, false},
      {"shop", "", true, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.game_state) + " " + c.section + (c.prize ? " prize" : ""));
    state->game_state = c.game_state;
    Card* on_deck = add_card(1, c.section, c.prize);
    Card* off_deck = add_card(2, c.section, c.prize);
    step();
    EXPECT_DOUBLE_EQ(on_deck->modulate.a, c.alpha);
    EXPECT_DOUBLE_EQ(off_deck->modulate.a, 1);
    EXPECT_EQ(on_deck->quantity_label()->visible, c.quantity);
    if (c.quantity) {
      EXPECT_EQ(on_deck->quantity_label()->text, "x1");
    }
    EXPECT_EQ(on_deck->highlight()->visible, c.highlight);
    EXPECT_FALSE(off_deck->highlight()->visible);
    EXPECT_EQ(on_deck->texture_normal, "Sprites/UI/Deck/card_common.png");
    // Freeing is deferred, so the step after it lets both cards go before the next case adds its
    // own.
    on_deck->queue_free();
    off_deck->queue_free();
    step();
  }
}

TEST_F(CardTest, CollectionViewerDarkensUnownedCreepsAndIgnoresTaps) {
  state->game_state = "viewing_card_collection";
  Card* unowned = add_card(45);
  EXPECT_TRUE(unowned->has_dark_look());
  EXPECT_EQ(unowned->name_label()->text, "???");
  EXPECT_FALSE(unowned->level_label()->visible);
  // 7 matches neither card in this test, so an unchanged value proves that the tap on creep 45 did
  // not select it.
  state->selected_card_index = 7;
  unowned->pressed.emit();
  EXPECT_EQ(state->selected_card_index, 7);
  Card* owned = add_card(1);
  EXPECT_FALSE(owned->has_dark_look());
  EXPECT_EQ(owned->name_label()->text, "Goblin");
}

TEST_F(CardTest, LevelZeroAndRankZeroShowNothing) {
  state->game_state = "shop";
  Card* card = add_card(1);
  EXPECT_EQ(card->level_label()->text, "Lv.1");
  EXPECT_TRUE(card->level_label()->visible);
  EXPECT_FALSE(card->rank_badge()->visible);
  // Level and rank are held encrypted, even zero. The step that follows lets the labels catch up:
  // level 0 hides its label, while rank 3 brings up the badge that rank 0 kept hidden.
  card->set_level(encrypt(0));
  card->set_rank(encrypt(3));
  step();
  EXPECT_FALSE(card->level_label()->visible);
  EXPECT_TRUE(card->rank_badge()->visible);
  EXPECT_EQ(card->rank_label()->text, "3");
  EXPECT_GE(drawn::contrast(card->rank_label()->font_color, {1, 0.843, 0, 1}), 4.5) << "the rank reads on its gold star";
  EXPECT_EQ(card->sprite()->animation(), "goblin");
}

TEST_F(CardTest, ColoursOfTheCard) {
  CreepChromaStates& goblin = chromas_data(tree).get_data()[1];
  // The flags are selected, then own: colour 1 is owned but not selected, so colour 3, with both,
  // is the one drawn.
  goblin[1] = {false, true};
  goblin[3] = {true, true};
  Card* own = add_card(1);
  engine::ColorSwapParams expected;
  apply_color_swap(expected, 1, 3);
  EXPECT_EQ(own->sprite()->color_swap.pairs()[0].to, expected.pairs()[0].to);

  // A tried colour that is not bought writes no pair: the card keeps what it had.
  goblin[3] = {false, true};
  goblin[4] = {true, false};
  own->set_color();
  EXPECT_EQ(own->sprite()->color_swap.pairs()[0].to, expected.pairs()[0].to);

  // Another player's creep: name and rarity from the catalogue, level and colours from the record.
  auto other = std::make_unique<Card>();
  // Set before the card enters the tree, so that it does not take on the player's own colours; its
  // swap pairs are expected to stay neutral below.
  other->colors = CardColors::none();
  Card* shown = tree.root()->add_child(std::move(other));
  step();
  CreepRecord record;
  record.id = 45;
  record.level = encrypt(12);
  // Only id and level are filled in the record, so the name and rarity must come from the
  // catalogue and the rank reads as 0.
  shown->set_display(record);
  EXPECT_EQ(shown->name_label()->text, "Pixie");
  EXPECT_EQ(shown->rarity, "legendary");
  EXPECT_EQ(decrypt(shown->level), 12);
  EXPECT_EQ(decrypt(shown->rank), 0);
  for (const engine::ColorSwapPair& pair : shown->sprite()->color_swap.pairs()) EXPECT_EQ(pair.from, kNeutralSwapColor);

  // An id no creep has changes nothing shown and does not crash.
  record.id = 99;
  shown->set_display(record);
  EXPECT_EQ(shown->name_label()->text, "Pixie");
}

TEST_F(CardTest, NewCardPopupShowsTheCreepAndClosesOnce) {
  auto popup = std::make_unique<CardPrizeRandom>();
  // Set before the popup enters the tree, since its name, frame, glow and unit are filled from
  // this id.
  popup->card_id = 10;
  CardPrizeRandom* shown = tree.root()->add_child(std::move(popup));
  step();
  EXPECT_EQ(shown->name_label()->text, "MrFrog");
  EXPECT_EQ(shown->frame()->texture, "Sprites/UI/Deck/card_rare.png");
  EXPECT_EQ(shown->glow()->rarity, "rare");
  EXPECT_EQ(shown->unit()->animation(), "mrfrog");
  EXPECT_EQ(decrypt(state->Units.find(10)->quantity), 1);  // it only shows
  EXPECT_FALSE(state->Units.find(10)->own);
  shown->close_button()->pressed.emit();
  // The popup is still in the tree until the next step, so a second press in the same frame must
  // do no harm.
  shown->close_button()->pressed.emit();
  step();
  EXPECT_EQ(tree.root()->get_node_or_null("CardPrizeRandom"), nullptr);

  auto unknown = std::make_unique<CardPrizeRandom>();
  unknown->card_id = 99;
  CardPrizeRandom* empty = tree.root()->add_child(std::move(unknown));
  step();
  EXPECT_EQ(empty->name_label()->text, "");
  // Nobody presses Close here: the popup has to go by itself after kShownSeconds, and the extra
  // half second leaves room for the closing to finish.
  run_for(CardPrizeRandom::kShownSeconds + 0.5);
  EXPECT_EQ(tree.root()->get_node_or_null("CardPrizeRandom"), nullptr);
}

TEST_F(CardTest, GlowFollowsRarityAndScalesWithoutCompounding) {
  Effects* glow = tree.root()->add_child_new<Effects>();
  glow->size_scale = 0.5;
  glow->rarity = "legendary";
  step(30);
  double first = glow->ball_glow()->scale.x;
  // The scale pulses around size_scale, so at 0.5 it is checked against a band instead of one
  // exact value.
  EXPECT_GT(first, 0.4);
  EXPECT_LT(first, 0.6);
  // Sampling one full pulse apart compares the same phase. If size_scale were multiplied into the
  // current scale on each frame, the second reading would be far smaller.
  step(120);  // one whole pulse later the size is back where it was, not halved again
  EXPECT_NEAR(glow->ball_glow()->scale.x, first, 0.01);
  engine::Color legendary = glow->ball_glow()->modulate;
  glow->rarity = "uncommon";
  step();
  EXPECT_NE(glow->ball_glow()->modulate.r, legendary.r);
}

}  // namespace
}  // namespace game
