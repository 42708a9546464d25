// The confirmation window: its shop mode per pack, Confirm acting once, short gems, the balance
// re-checked at Confirm, one dialog at a time, and a mode added by another screen.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_testing.h"
#include "game/rewards/shop_packs.h"
#include "game/ui/confirmation_window.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace game {
namespace {

namespace ui = engine::ui_testing;

// Opens the confirmation window over a probe that plays the shop and checks what a press costs,
// grants and closes. The window reports to its owner, so the probe records the cards it is handed
// and counts the offers of gems. A test gives the player gems, opens a pack's dialog, presses a
// button and reads the balances from the game state. A closing dialog stays under the shop until
// its animation ends, and no second one can open before that, so tests that open several must step
// in between.
class ShopProbe : public engine::Control, public ConfirmationShopOwner {
 public:
  ShopProbe() : engine::Control("Shop") { anchors = engine::anchors::kFullRect; }
  void add_card(std::int64_t card_id) override { cards.push_back(card_id); }
  void show_gems_offer() override { ++gem_offers; }
  std::vector<std::int64_t> cards;
  int gem_offers = 0;
};

class ConfirmationWindowTest : public RewardsTest {
 protected:
  // The tree's root owns the probe; the fixture keeps only a plain pointer to it.
  ConfirmationWindowTest() { shop = tree.root()->add_child_new<ShopProbe>(); }

  // The pack must exist, since the result of shop_pack is dereferenced unchecked. The dialog can
  // be null if another one is still open, and the step lets a new one build itself before it is
  // read.
  ConfirmationWindow* open(std::string_view view, std::string_view slot) {
    ConfirmationWindow* dialog = open_confirmation(*shop, confirmation_props(*shop_pack(view, slot), 1));
    step();
    return dialog;
  }
  // Gives null both when there is no such child and when it is not a button.
  engine::Button* button(ConfirmationWindow* dialog, std::string_view name) {
    return dynamic_cast<engine::Button*>(dialog->find_child(name));
  }

  ShopProbe* shop = nullptr;
};

TEST_F(ConfirmationWindowTest, ConfirmWorksOnceEvenTwiceWithinAFrame) {
  state->receive_gems(100, true);
  ConfirmationWindow* dialog = open("Gold", "small");
  // The second press lands before any frame has run, so the guard must take effect within the
  // first press itself. Paid once, 100 gems less 30 leave 70; paid twice, they would leave 40.
  press_within_one_frame(dialog->confirm_button());
  EXPECT_EQ(state->get_gold(), 6666);
  EXPECT_EQ(state->get_gems(), 70);
  EXPECT_EQ(tracked_events(), 1u);
  EXPECT_TRUE(dialog->closing());
  EXPECT_TRUE(dialog->confirm_button().disabled);
  // A press during the closing animation does nothing either.
  ui::press(&dialog->confirm_button());
  EXPECT_EQ(state->get_gems(), 70);
  // The closing time turned into frames at 60 a second, plus two to spare: a close of 0.25 seconds
  // would take 15 + 2 = 17 steps.
  step(static_cast<int>(ConfirmationWindow::kCloseSeconds * 60) + 2);
  EXPECT_EQ(shop->child_count(), 0u);
}

TEST_F(ConfirmationWindowTest, EachPackDescribesItselfAndShowsItsPicture) {
  struct Case {
    std::string_view view, slot;
    std::string picture;
    bool drop_rate;
  };
  const Case cases[] = {
      {"Gold", "medium", "Sprites/UI/Shop/gold_2.png", false},
      {"Chest", "big", "Sprites/UI/Shop/chest_3.png", true},
      {"Cards", "big", "Sprites/UI/Deck/card_rare.png", false},
      {"Totem", "medium", "Sprites/Totens/Red/red_totem1.png", false},
      {"Totem", "huge", "Sprites/Totens/all_totems.png", false},
      {"Fast", "small", "Sprites/UI/Misc/fast_forward.png", false},
  };
  // Enough gems for every pack in the table; with too few, Confirm would be hidden and the check
  // on it below would fail. Nothing is spent, as each dialog is closed without confirming.
  state->receive_gems(1000, true);
  for (const Case& c : cases) {
    ConfirmationWindow* dialog = open(c.view, c.slot);
    EXPECT_EQ(dialog->picture().texture, c.picture) << c.view;
    EXPECT_EQ(dialog->drop_rate().visible, c.drop_rate) << c.view;
    EXPECT_FALSE(dialog->description().text.empty());
    EXPECT_TRUE(dialog->confirm_button().visible);
    dialog->close();
    // Lets the closing animation end. Otherwise the next open would return null and the loop would
    // dereference it.
    step(30);
  }
  ConfirmationWindow* box = open("Chest", "big");
  EXPECT_NE(box->drop_rate().text.find("Rare"), std::string::npos) << box->drop_rate().text;
  EXPECT_NE(box->description().text.find("200"), std::string::npos) << box->description().text;
}

TEST_F(ConfirmationWindowTest, ShortGemsOfferGemsInsteadOfConfirm) {
  // One gem short of the price of 30, the nearest balance that must be refused.
  state->receive_gems(29, true);
  ConfirmationWindow* dialog = open("Gold", "small");
  EXPECT_FALSE(dialog->confirm_button().visible);
  engine::Button* gems = button(dialog, "NotEnoughGems");
  ASSERT_TRUE(gems);
  EXPECT_TRUE(gems->visible);
  // Two presses within a frame, yet a single offer is expected: this button is guarded like
  // Confirm.
  press_within_one_frame(*gems);
  EXPECT_EQ(shop->gem_offers, 1);
  EXPECT_TRUE(dialog->closing());
  EXPECT_EQ(state->get_gems(), 29);
  EXPECT_EQ(tracked_events(), 0u);
}

TEST_F(ConfirmationWindowTest, GemsSpentMeanwhileLeaveTheDialogOpenAndUnpaid) {
  state->receive_gems(30, true);
  ConfirmationWindow* dialog = open("Gold", "small");
  // The dialog opened with exactly the price of 30, so Confirm is on show. With 29 left, only a
  // check made at the press itself can stop the purchase.
  state->spend_player_gems(1);
  ui::press(&dialog->confirm_button());
  EXPECT_FALSE(dialog->closing());
  EXPECT_EQ(state->get_gold(), 0);
  EXPECT_EQ(state->get_gems(), 29);
}

TEST_F(ConfirmationWindowTest, ACardPackShowsItsCardThroughTheShop) {
  state->receive_gems(2, true);
  ConfirmationWindow* dialog = open("Cards", "small");
  ui::press(&dialog->confirm_button());
  // Asserted, since cards[0] is read next. The test fixes the rarity of the card and not which one
  // it is.
  ASSERT_EQ(shop->cards.size(), 1u);
  EXPECT_EQ(state->Units.find(shop->cards[0])->rarity, "common");
  EXPECT_EQ(state->get_gems(), 0);
}

TEST_F(ConfirmationWindowTest, OneDialogAtATime) {
  state->receive_gems(1000, true);
  ASSERT_TRUE(open("Gold", "small"));
  // Called directly and not through open(), because here null is the expected answer. The count
  // below shows that the first dialog is still there and nothing was added.
  EXPECT_EQ(open_confirmation(*shop, confirmation_props(*shop_pack("Gold", "big"), 1)), nullptr);
  EXPECT_EQ(shop->child_count(), 1u);
}

TEST_F(ConfirmationWindowTest, CancelAndCloseGrantNothing) {
  state->receive_gems(1000, true);
  // Both ways out are pressed twice within a frame and must each leave the shop empty, or the
  // second round could not open its dialog.
  for (std::string_view control : {"Cancel", "Close"}) {
    ConfirmationWindow* dialog = open("Chest", "small");
    press_within_one_frame(*button(dialog, control));
    EXPECT_TRUE(dialog->closing());
    step(30);
    EXPECT_EQ(shop->child_count(), 0u);
  }
  EXPECT_EQ(state->get_chest("common"), 0);
  EXPECT_EQ(state->get_gems(), 1000);
}

// A mode another screen adds: its row is used for dialogs of its type.
int probe_opened = 0, probe_confirmed = 0;
// The mode is found by the type in the props: its first function runs when the dialog opens, its
// second at Confirm. Neither captures anything, so they count in the variables above the test.
TEST_F(ConfirmationWindowTest, AnAddedModeBuildsAndConfirmsItsOwnWay) {
  // Held by this test's tree alone: the next test's tree knows no "probe" mode.
  confirmation_modes(tree).add({"probe",
                                [](ConfirmationWindow& dialog) {
                                  ++probe_opened;
                                  dialog.description().text = dialog.props.item_name;
                                },
                                [](ConfirmationWindow& dialog) {
                                  ++probe_confirmed;
                                  // The mode closes the dialog itself. That also makes the second
                                  // press of the pair below do nothing, so the count stays at one.
                                  dialog.close();
                                }});
  ConfirmationProps props;
  props.type = "probe";
  props.item_name = "Rusty Sword";
  ConfirmationWindow* dialog = open_confirmation(*shop, props);
  step();
  EXPECT_EQ(probe_opened, 1);
  EXPECT_EQ(dialog->description().text, "Rusty Sword");
  press_within_one_frame(dialog->confirm_button());
  EXPECT_EQ(probe_confirmed, 1);
  // The added mode never touches the drop rate, so it has to be hidden without its help.
  EXPECT_FALSE(dialog->drop_rate().visible);
}

}  // namespace
}  // namespace game
