/*
 * Shows the creeps of the table as cards, sorted by rarity, with a count of those owned. The
 * constructor builds the empty window; ready() switches the shared game state, fills the list and
 * writes the count. close() switches the state back to the deck builder before the window goes, so
 * the two belong together.
 */
#include "game/creeps/cards_collection.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/creeps/card_rows.h"
#include "game/creeps/creep_rules.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {
constexpr ui::Box kPanel{4, 66, 568, 840};
constexpr ui::Box kTitle{16, 8, 300, 30};
constexpr ui::Box kTotal{330, 8, 130, 30};
constexpr ui::Box kClose{500, 4, 60, 40};
constexpr ui::Box kList{8, 50, 552, 780};
}  // namespace

CardsCollection::CardsCollection() : ui::Window("CardsCollection", z_layer::kWindow, kPanel) {
  captions.bind("DECK_COLLECTION", ui_build::add_label(*panel(), "Title", kTitle));
  total_ = ui_build::add_label(*panel(), "Total", kTotal);
  total_->horizontal_alignment = engine::HAlign::Right;
  close_ = ui_build::add_button(*panel(), "Close", kClose, "X");
  close_->pressed.connect(this, [this] { close(); });
  set_back_button(*close_);
  scroll_ = ui_build::add<engine::ScrollContainer>(*panel(), kList, "Container");
  list_ = scroll_->add_child(make_card_list("List"));
}

void CardsCollection::ready() {
  Window::ready();
  Global& state = global(*tree());
  // Set before the cards join the tree, because their look and their answer to taps depend on the
  // game state.
  state.game_state = Constants::VIEWING_CARDS_COLLECTION;
  std::vector<std::unique_ptr<Card>> cards;
  std::size_t owned = 0;
  for (const CreepRecord* creep : sorted_by_rarity(state.Units)) {
    owned += creep->own;
    cards.push_back(make_card(*creep));
  }
  lay_out_cards(*list_, std::move(cards));
  // The count reads as owned over table size, such as "12/60". Both figures are taken once, when
  // the window opens.
  total_->text = std::to_string(owned) + "/" + std::to_string(state.Units.size());
}

void CardsCollection::close() {
  // A second call would play the closing sound again and set the game state again, perhaps after
  // another screen has changed it.
  if (closing_) return;
  closing_ = true;
  utils(*tree()).play_effect("Close Window");
  global(*tree()).game_state = Constants::DECK;
  queue_free();
}

}  // namespace game
