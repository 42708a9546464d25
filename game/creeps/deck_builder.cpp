/*
 * Lays out the deck screen in the constructor and fills it from the player state once it is in the
 * tree. The deck row follows the order of Global's deck; the list below follows sorted_, narrowed
 * to the owned creeps that match filter_. Both populate methods drop their old cards and build new
 * ones, so they can be called again after any change to the state. Pressing a filter rebuilds only
 * the lower list.
 */
#include "game/creeps/deck_builder.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/creeps/card_rows.h"
#include "game/creeps/cards_collection.h"
#include "game/creeps/creep_rules.h"
#include "game/creeps/screen_look.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 4> kRarities = {"common", "uncommon", "rare", "legendary"};
constexpr ui::Box kDeckPanel{4, 68, 568, 236};
constexpr ui::Box kDeckTitle{16, 6, 380, 28};
constexpr ui::Box kDeckRow{12, 40, 556, 176};
constexpr ui::Box kCollectionButton{404, 4, 156, 32};
constexpr ui::Box kListTitle{16, 308, 300, 30};
// kFilterGap runs from one left edge to the next, so 40-wide buttons stand 12 apart. The enlarged
// one is 48 wide and still leaves 8 to its neighbour.
constexpr double kFilterY = 306, kFilterSize = 40, kFilterGap = 52, kFilterX = 340;
constexpr double kListTop = 352, kListBottomRise = 100;
constexpr double kFilterScale = 1.2;
constexpr std::string_view kAvailableGroup = "card_avail";

}  // namespace

DeckBuilder::DeckBuilder() : engine::Control("Controls") {
  ui_build::fill(*this);
  add_to_group("deck");
  add_screen_background(*this);
  auto* menu = add_child_new<engine::Control>("Menu");
  ui_build::fill(*menu);
  menu->mouse_filter = engine::MouseFilter::Ignore;

  auto* deck = ui_build::add_panel(*menu, "Deck", kDeckPanel);
  auto* deck_and_cards = ui_build::add<engine::Control>(*deck, {0, 0, kDeckPanel.width, kDeckPanel.height}, "DeckAndCards");
  deck_and_cards->mouse_filter = engine::MouseFilter::Ignore;
  captions_.bind("DECK_AVALIABLE_CARDS", ui_build::add_label(*deck_and_cards, "AvailableCards", kDeckTitle));
  deck_row_ = ui_build::add<engine::HBoxContainer>(*deck_and_cards, kDeckRow, "Deck");
  deck_row_->separation = kCardGap;
  collection_button_ = captions_.bind("DECK_COLLECTION", ui_build::add_button(*deck_and_cards, "Collection", kCollectionButton));
  collection_button_->pressed.connect(this, [this] { open_collection(); });

  captions_.bind("DECK_AVALIABLE_CARDS", ui_build::add_label(*menu, "AvaliableCardsLabel", kListTitle));
  auto* filter = ui_build::add<engine::Control>(*this, {0, 0, ui::kViewportWidth, ui::kViewportHeight}, "Filter");
  // This layer spans the viewport and is added after the menu, so it has to let the mouse through
  // for taps to reach the deck and list beneath.
  filter->mouse_filter = engine::MouseFilter::Ignore;
  for (std::size_t i = 0; i < kRarities.size(); ++i) {
    std::string_view rarity = kRarities[i];
    auto* button = ui_build::add<engine::TextureButton>(
        *filter, {kFilterX + kFilterGap * static_cast<double>(i), kFilterY, kFilterSize, kFilterSize}, std::string(rarity));
    button->texture_normal = "Sprites/UI/Deck/filter_" + std::string(rarity) + ".png";
    // Capturing the view by value is enough: it points at a string literal, which outlives the
    // button.
    button->pressed.connect(this, [this, rarity] { press_filter(rarity); });
    filter_buttons_[i] = button;
  }

  auto* available = ui_build::add<engine::Control>(*menu, {0, 0, ui::kViewportWidth, ui::kViewportHeight}, "AvailableCards");
  available->mouse_filter = engine::MouseFilter::Ignore;
  available_scroll_ = available->add_child_new<engine::ScrollContainer>("Scroll");
  // The scroll area starts at kListTop and ends kListBottomRise above the bottom of the viewport.
  ui_build::place_from_bottom(*available_scroll_, 12, ui::kViewportHeight - kListTop, 556,
                              ui::kViewportHeight - kListTop - kListBottomRise);
  available_list_ = available_scroll_->add_child(make_card_list("Container"));
}

// Gives null for a name that is not among kRarities.
engine::TextureButton* DeckBuilder::filter_button(std::string_view rarity) const {
  for (std::size_t i = 0; i < kRarities.size(); ++i)
    if (kRarities[i] == rarity) return filter_buttons_[i];
  return nullptr;
}

void DeckBuilder::ready() {
  captions_.apply(tree());
  // Must come before populate_available_cards(), which walks sorted_. The order is taken once,
  // while ownership is read again from the records at each rebuild.
  sorted_ = sorted_by_rarity(global(*tree()).Units);
  utils(*tree()).play_effect("WindowOpen");
  populate_deck();
  populate_available_cards();
}

void DeckBuilder::populate_deck() {
  for (engine::Node* card : deck_row_->children()) card->queue_free();
  Global& state = global(*tree());
  std::int64_t placement = 0;
  for (std::int64_t id : state.deck) {
    const CreepRecord* creep = state.Units.find(id);
    // An id without a record is skipped and takes no placement: for a deck of 7, 99, 3 where 99 is
    // unknown, creep 7 gets placement 0 and creep 3 gets 1.
    if (!creep) continue;
    std::unique_ptr<Card> card = make_card(*creep);
    // Overrides whatever quantity make_card gave, so a card in the deck row carries a count of
    // zero.
    card->quantity = encrypt(0);
    card->placement = placement++;
    card->section = "deck";
    deck_row_->add_child(std::move(card));
  }
}

void DeckBuilder::populate_available_cards() {
  // The old cards are found through the same group name that lay_out_cards receives below; the two
  // must stay equal or old cards would remain beside the new ones.
  for (engine::Node* node : tree()->nodes_in_group(kAvailableGroup)) node->queue_free();
  std::vector<std::unique_ptr<Card>> cards;
  for (const CreepRecord* creep : sorted_) {
    // With no filter set, every owned creep passes. Creeps already on the deck are listed too, as
    // is_on_deck is not consulted.
    if (!creep->own || (filter_ && creep->rarity != *filter_)) continue;
    std::unique_ptr<Card> card = make_card(*creep);
    card->section = "available_cards";
    cards.push_back(std::move(card));
  }
  lay_out_cards(*available_list_, std::move(cards), kAvailableGroup);
}

void DeckBuilder::press_filter(std::string_view rarity) {
  // An empty filter_ equals no rarity, so the first press sets it and a second press on the same
  // button clears it.
  if (filter_ == rarity) {
    filter_.reset();
  } else {
    filter_ = std::string(rarity);
  }
  for (std::size_t i = 0; i < kRarities.size(); ++i) {
    double size = kFilterSize * (filter_ == kRarities[i] ? kFilterScale : 1);
    // Sizing around a fixed centre makes the chosen button grow evenly. For "rare" (i = 2) the
    // centre is 340 + 104 + 20 = 464; chosen, it is 48 wide from x 440, y 302, otherwise 40 wide
    // from x 444, y 306.
    double centre = kFilterX + kFilterGap * static_cast<double>(i) + kFilterSize / 2;
    filter_buttons_[i]->set_rect({{centre - size / 2, kFilterY + kFilterSize / 2 - size / 2}, {size, size}});
  }
  populate_available_cards();
}

void DeckBuilder::open_collection() { add_child(std::make_unique<CardsCollection>()); }

}  // namespace game
