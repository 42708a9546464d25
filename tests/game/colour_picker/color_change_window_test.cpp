// The colour picker over the creep screen: its rows, Try, Buy for 210 gems (once, and only with
// the gems), and what closing keeps and shows on the cards and the creep screen.

#include <gtest/gtest.h>

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/node_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/ui_testing.h"
#include "game/colour_picker/color_change_window.h"
#include "game/colour_picker/color_item.h"
#include "game/colours/colour_swap.h"
#include "game/creeps/card.h"
#include "game/data/chromas_data.h"
#include "tests/game/creep_screen_probe.h"
#include "tests/game/game_tree_fixture.h"

namespace game {
namespace {

namespace ui = engine::ui_testing;

constexpr std::int64_t kTenColours = 41;
constexpr std::int64_t kOneColour = 36;

// The probe is the parent that the picker opens under, so what the window asks of its host lands
// in the probe's redrawn and previews lists, which the tests compare whole, order and count
// included.
class ColorChangeWindowTest : public GameTreeTest {
 protected:
  ColorChangeWindowTest() { screen = tree.root()->add_child_new<CreepScreenProbe>(); }

  // The creep id is handed over before the window enters the tree. The step and the layout pass
  // come after, because row() reads the rows' rectangles to scroll to them. The screen owns the
  // window; the pointer kept here is not cleared when the window closes, so a test must not use it
  // past that point.
  ColorChangeWindow* open(std::int64_t creep) {
    auto made = tree.scenes().instance(ColorChangeWindow::kScenePath);
    dynamic_cast<CreepWindow&>(*made).open_for_creep(creep, "");
    window = static_cast<ColorChangeWindow*>(screen->add_child(std::move(made)));
    step();
    engine::update_layout(*tree.root());
    return window;
  }
  // The row of that colour, scrolled into sight.
  ColorItem* row(std::size_t colour) {
    // Colour ids start at 1 while the list starts at index 0, so colour 7 is entry 6. A colour
    // without a row throws here instead of reading past the end.
    ColorItem* item = window->rows().at(colour - 1);
    window->list()->set_scroll({0, item->rect().position.y});
    engine::update_layout(*tree.root());
    return item;
  }
  // Returns a reference into the game's own data, so a test can set up ownership through it and
  // later read what the window wrote.
  CreepChromaStates& states(std::int64_t creep) { return chromas_data(tree).get_data()[creep]; }
  void set_gems(std::int64_t gems) { state->player_resources.gem = encrypt(gems); }
  Card* add_card(std::int64_t creep) {
    auto card = tree.scenes().instance_as<Card>(Card::kScenePath);
    card->id = creep;
    return tree.root()->add_child(std::move(card));
  }
  // The colour the card's sprite draws for the base colour of slot 1.
  engine::Color card_slot_one(Card* card) { return card->sprite()->color_swap.pairs()[0].to; }
  // Expects the creep, the colour and a readable first palette entry to exist: at() throws
  // otherwise, and the result of palette_color is dereferenced unchecked.
  engine::Color palette_slot_one(std::int64_t creep, std::int64_t colour) {
    return *palette_color(chromas_data(tree).get_colors_params().at(creep).at(colour).alter_color->front());
  }

  CreepScreenProbe* screen = nullptr;
  // Null until open() has run.
  ColorChangeWindow* window = nullptr;
};

struct RowsCase {
  const char* name;
  std::int64_t creep;
  std::size_t rows;
};

class ColorChangeRows : public ColorChangeWindowTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ColorChangeRows, OneRowPerColourWithTheOwnedFirstSelected) {
  open(GetParam().creep);
  ASSERT_EQ(window->rows().size(), GetParam().rows);
  // i is the colour id, not an index; row(i) also scrolls that row into view before its parts are
  // checked.
  for (std::size_t i = 1; i <= GetParam().rows; ++i) {
    ColorItem* item = row(i);
    EXPECT_EQ(item->get_node<engine::Label>("Number")->text, "#" + std::to_string(i));
    const bool first = i == 1;
    EXPECT_EQ(item->is_selected, first);
    EXPECT_EQ(item->try_button()->visible, !first);
    EXPECT_EQ(item->selected_mark()->visible, first);
    EXPECT_FALSE(item->buy_group()->visible);  // colour 1 is owned, the others are not selected
    EXPECT_EQ(item->back()->color, first ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
    EXPECT_EQ(item->get_node<engine::ColorRect>("Main")->color, palette_slot_one(GetParam().creep, static_cast<std::int64_t>(i)));
  }
  EXPECT_EQ(window->get_node<engine::Node>("Panel/ScrollContainer/List/Separator") != nullptr, true);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorChangeRows,
                         ::testing::Values(RowsCase{"one_colour", kOneColour, 1}, RowsCase{"ten_colours", kTenColours, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Trying colour 3 and then 7 must leave 7 as the single selected row. Selection and ownership are
// separate flags, so a tried colour is selected in the data before it is paid for.
TEST_F(ColorChangeWindowTest, TryLeavesOneSelectedRowAndPreviewsItOnTheCreepScreen) {
  set_gems(0);
  open(kTenColours);
  ASSERT_TRUE(ui::press(row(3)->try_button()));
  ASSERT_TRUE(ui::press(row(7)->try_button()));
  for (std::size_t i = 1; i <= 10; ++i) EXPECT_EQ(row(i)->is_selected, i == 7) << i;
  EXPECT_TRUE(states(kTenColours)[7].selected);
  EXPECT_FALSE(states(kTenColours)[7].own);
  // Trying clears the mark even on the owned colour 1, so until the window closes or the colour is
  // bought, no colour is both selected and owned.
  EXPECT_FALSE(states(kTenColours)[1].selected);
  // One preview for each press, in press order; opening the window asks for none.
  EXPECT_EQ(screen->previews, (std::vector<std::int64_t>{3, 7}));
  EXPECT_TRUE(row(7)->buy_group()->visible);
  EXPECT_TRUE(row(7)->buy_button()->disabled);  // no gems
  EXPECT_EQ(row(7)->price()->text, "210");
  EXPECT_EQ(row(7)->price()->font_color, engine::Color(0.9, 0.1, 0.1, 1));
}

// The bought flag stands for several expectations at once: the Buy button is enabled, the price
// leaves the gems, the colour becomes owned and the buy group disappears.
struct BuyCase {
  const char* name;
  std::int64_t gems;
  bool bought;
};

class ColorChangeBuy : public ColorChangeWindowTest, public ::testing::WithParamInterface<BuyCase> {};

// A double tap on Buy within one frame pays once; 209 gems buy nothing, by the button or directly.
TEST_P(ColorChangeBuy, BuysForTheGemsOnceOrNotAtAll) {
  set_gems(GetParam().gems);
  open(kTenColours);
  ASSERT_TRUE(ui::press(row(4)->try_button()));
  EXPECT_EQ(row(4)->buy_button()->disabled, !GetParam().bought);
  ui::press_within_one_frame(*row(4)->buy_button());
  // Calling buy directly goes round the button, so the price and ownership checks must hold inside
  // buy as well. With 1000 gems the balance has to end at 790; a second charge would leave 580.
  window->buy(4);
  EXPECT_EQ(state->get_gems(), GetParam().bought ? GetParam().gems - 210 : GetParam().gems);
  EXPECT_EQ(states(kTenColours)[4].own, GetParam().bought);
  // The tried colour stays selected whether or not it was paid for; just the own flag depends on
  // the gems.
  EXPECT_TRUE(states(kTenColours)[4].selected);
  EXPECT_EQ(row(4)->buy_group()->visible, !GetParam().bought);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorChangeBuy,
                         ::testing::Values(BuyCase{"exactly_the_price", 210, true}, BuyCase{"one_short", 209, false},
                                           BuyCase{"plenty", 1000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorChangeWindowTest, ClosingAfterOnlyTryingGoesBackToTheOwnedColour) {
  states(kTenColours)[2] = {true, true};  // colour 2 owned and shown
  // Colour 1 starts out selected, so its mark is cleared to leave colour 2 as the only one
  // selected.
  states(kTenColours)[1].selected = false;
  Card* card = add_card(kTenColours);
  step();
  EXPECT_EQ(card_slot_one(card), palette_slot_one(kTenColours, 2));
  open(kTenColours);
  ASSERT_TRUE(ui::press(row(5)->try_button()));
  // While the tried colour is not owned the card shows the base look.
  EXPECT_EQ(card_slot_one(card), kNeutralSwapColor);
  // The first press may already free the window, and the plain pointer would not show that. The
  // NodeRef can be tested before the second press.
  engine::NodeRef<ColorChangeWindow> shown = window;
  ASSERT_TRUE(ui::press(window->close_button()));
  if (shown) ui::press(shown->close_button());  // a second press, when the first one's frame left the window
  step();
  EXPECT_TRUE(states(kTenColours)[2].selected);
  EXPECT_FALSE(states(kTenColours)[5].selected);
  EXPECT_EQ(card_slot_one(card), palette_slot_one(kTenColours, 2));
  // One redraw for the creep, even when Close was pressed twice.
  EXPECT_EQ(screen->redrawn, std::vector<std::int64_t>{kTenColours});
  EXPECT_EQ(screen->get_node<engine::Node>("ColorChangeWindow"), nullptr);
}

TEST_F(ColorChangeWindowTest, ABoughtColourStaysAndTheCardsShowIt) {
  set_gems(500);
  Card* card = add_card(kTenColours);
  // A card of another creep serves as the control: buying a colour for creep 41 must leave its
  // first slot as it was.
  Card* other = add_card(1);
  step();
  const engine::Color other_before = card_slot_one(other);
  open(kTenColours);
  ASSERT_TRUE(ui::press(row(6)->try_button()));
  ASSERT_TRUE(ui::press(row(6)->buy_button()));
  // The card already shows the bought colour while the window is still open, unlike a colour that
  // is only tried.
  EXPECT_EQ(card_slot_one(card), palette_slot_one(kTenColours, 6));
  // This close goes through the back request instead of the Close button, and must keep the
  // purchase and redraw the screen once in the same way.
  engine::ui_testing::request_back(tree);
  step();
  EXPECT_TRUE(states(kTenColours)[6].selected && states(kTenColours)[6].own);
  EXPECT_EQ(card_slot_one(card), palette_slot_one(kTenColours, 6));
  EXPECT_EQ(card_slot_one(other), other_before);
  EXPECT_EQ(screen->redrawn, std::vector<std::int64_t>{kTenColours});
}

}  // namespace
}  // namespace game
