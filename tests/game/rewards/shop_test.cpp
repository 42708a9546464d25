// The shop screen as the player uses it: the figures its labels show, a pack bought through the
// confirmation window, the box stock's "Max", the in-flight cover, the free deals' countdowns,
// badge and videos (watched, pressed twice, none loaded), and the totem days.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_testing.h"
#include "game/creeps/card_prize_random.h"
#include "game/rewards/shop.h"
#include "game/ui/confirmation_window.h"
#include "tests/game/rewards/rewards_fixture.h"

namespace game {
namespace {

// Runs the shop screen frame by frame and presses its controls as a player would. The helpers
// change the shared game state, and the shop shows the change after a frame, so most tests write
// state, step and then read a slot. Purchases go from a slot to the confirmation window and on to
// the state and tracker, while free deals go through a rewarded video. A tab must be selected
// before its slots can be pressed on screen.
class ShopTest : public RewardsTest {
 protected:
  // The level is set before the shop is built, because the gold packs and some of the deals show
  // amounts that depend on it.
  Shop* open_shop(std::int64_t level = 1) {
    state->currentLevel = level;
    shop = tree.root()->add_child(std::make_unique<Shop>());
    step();
    return shop;
  }
  const Shop::Slot& slot(std::string_view view, std::string_view name) { return shop->slot(view, name); }
  // A window that is queued for deletion can still be among the children, so it is passed over.
  // Null means that no dialog is open.
  ConfirmationWindow* dialog() {
    for (engine::Node* child : shop->children())
      if (auto* open = dynamic_cast<ConfirmationWindow*>(child); open && !open->is_queued_for_deletion()) return open;
    return nullptr;
  }
  // A fixed start time in whole seconds, which does not follow the frames a test has run.
  std::int64_t now() const { return static_cast<std::int64_t>(engine::TestServices::kStartTime); }
  // Every deal's hour began `ago` seconds before now.
  void start_deals(std::int64_t ago) {
    // An age of 3600 or more means the hour is over and the deal can open; 0 means it has just
    // begun.
    for (std::string_view key : {"one", "two", "three", "four"}) state->daily_free.find(key)->startedAt = now() - ago;
  }

  Shop* shop = nullptr;
};

TEST_F(ShopTest, LabelsShowWhatThePacksAndDealsPay) {
  struct Case {
    std::int64_t level;
    std::array<const char*, 4> gold;
    const char* small_deal;
    const char* huge_deal;
  };
  // Amounts from a thousand up are shown with two decimals that are cut, not rounded: 6666 reads
  // "6.66K", where rounding would give "6.67K". Below a thousand the plain number stays, as in
  // "380".
  for (const Case& c : {Case{1, {"6.66K", "20.50K", "38.33K", "80.00K"}, "380", "12"},
                        Case{10, {"66.66K", "205.00K", "383.33K", "800.00K"}, "3.80K", "120"}}) {
    open_shop(c.level);
    for (std::size_t i = 0; i < Shop::kSlots.size(); ++i)
      EXPECT_EQ(slot("Gold", Shop::kSlots[i]).amount->text, c.gold[i]) << c.level << " " << Shop::kSlots[i];
    EXPECT_EQ(slot("Daily", "small").amount->text, c.small_deal);
    EXPECT_EQ(slot("Daily", "huge").amount->text, c.huge_deal);
    EXPECT_EQ(slot("Fast", "medium").price->text, "180");
    EXPECT_EQ(slot("Totem", "small").days->text, "Days: 0");
    // The old shop goes before the next level is tried, since open_shop adds a new one each time.
    shop->queue_free();
    step();
  }
}

TEST_F(ShopTest, EveryTabCaptionFitsAcrossItsTabInEveryLanguage) {
  for (const char* code : {"en", "pt", "es", "it"}) {
    // The locale is chosen before the shop is opened, so each shop is built with that language's
    // captions.
    services.translation().set_locale(code);
    open_shop();
    for (std::string_view tab : {"GoldButton", "ChestButton", "DailyButton", "FastButton", "CardsButton", "TotemButton"}) {
      const auto* button = shop->get_node<engine::Button>(std::string(tab));
      ASSERT_TRUE(button) << tab;
      EXPECT_LT(engine::estimate_text_size(button->text, button->font_size).x, button->size().x) << code << " " << button->text;
    }
    shop->queue_free();
    step();
  }
}

TEST_F(ShopTest, APackPressedTwiceOpensOneDialogAndTheFifthBoxShowsMax) {
  // Four boxes leave room for one more, and 25 gems would pay for two at 10 each. Only the stock
  // and the single grant keep the balance at 15.
  for (int i = 0; i < 4; ++i) state->add_new_chest("common");
  state->receive_gems(25, true);
  open_shop();
  shop->select_tab("Chest");
  step();
  press_within_one_frame(*slot("Chest", "small").button);
  ConfirmationWindow* opened = dialog();
  ASSERT_NE(opened, nullptr);
  // The dialog is the shop's last child, so the second press has not added another window after
  // it.
  EXPECT_EQ(shop->child_count(), std::size_t(opened->index_in_parent() + 1));
  press_within_one_frame(opened->confirm_button());
  EXPECT_EQ(state->get_chest("common"), 5);
  EXPECT_EQ(state->get_gems(), 15);
  EXPECT_EQ(tracked_events(), 1u);
  step();
  EXPECT_EQ(slot("Chest", "small").price->text, "Max");
  EXPECT_TRUE(slot("Chest", "small").button->disabled);
  // Runs enough frames at 60 a second to cover the closing time, plus two to spare, so the old
  // dialog is gone before the next press is judged.
  step(static_cast<int>(ConfirmationWindow::kCloseSeconds * 60) + 2);
  // The button is disabled at "Max", so the press opens no dialog. The medium slot keeps its price
  // because each kind of box has its own stock.
  engine::ui_testing::press(slot("Chest", "small").button);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(slot("Chest", "medium").price->text, "50");
}

// The shop's close action: a tap on the dimmed screen around the dialog closes it, buying nothing.
TEST_F(ShopTest, ATapAroundTheDialogClosesItAndFreesIt) {
  state->receive_gems(100, true);
  open_shop();
  shop->select_tab("Chest");
  step();
  engine::ui_testing::press(slot("Chest", "small").button);
  ConfirmationWindow* opened = dialog();
  ASSERT_NE(opened, nullptr);
  auto* area = opened->get_node<engine::BaseButton>("CloseArea");
  ASSERT_NE(area, nullptr);
  EXPECT_LT(area->index_in_parent(), opened->panel()->index_in_parent()) << "the panel's own controls stay on top";
  engine::ui_testing::click_at(tree, {20, 200});  // above the dialog's panel
  engine::ui_testing::click_at(tree, {20, 200});  // a second tap while it closes does nothing more
  EXPECT_TRUE(opened->closing());
  step(static_cast<int>(ConfirmationWindow::kCloseSeconds * 60) + 2);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_EQ(state->get_gems(), 100);
  EXPECT_EQ(state->get_chest("common"), 0);
  EXPECT_EQ(tracked_events(), 0u);
}

TEST_F(ShopTest, WhileAnEventIsInFlightPacksWaitButAnOpenDealStaysPressable) {
  start_deals(3600);
  open_shop();
  // Setting the flag by hand stands for a tracking request that has not been answered yet, with no
  // purchase needed.
  state->track_event_state = true;
  step();
  EXPECT_TRUE(shop->processing_overlay()->visible);
  EXPECT_TRUE(slot("Gold", "small").button->disabled);
  EXPECT_FALSE(slot("Daily", "small").button->disabled);
  shop->select_tab("Daily");
  step();
  EXPECT_TRUE(engine::ui_testing::press(slot("Daily", "small").button));  // the cover lets the tap through
  state->track_event_state = false;
  step();
  EXPECT_FALSE(shop->processing_overlay()->visible);
  EXPECT_FALSE(slot("Gold", "small").button->disabled);
}

TEST_F(ShopTest, DealsCountDownThenOpenAndTheBadgeCountsTheMarkedOnes) {
  struct Case {
    std::int64_t ago;
    const char* shown;
    bool open;
  };
  // The label shows what is left of 3600 seconds: after 3541 seconds 59 remain, which reads
  // "00:59". At exactly 3600 the countdown gives way to the free icon.
  for (const Case& c : {Case{0, "60:00", false}, Case{3600 - 59, "00:59", false}, Case{3600, "", true}}) {
    start_deals(c.ago);
    // The shop is opened once and later cases move the start times beneath it, so this also checks
    // that an open screen follows the state.
    if (!shop) open_shop();
    step();
    const Shop::Slot& deal = slot("Daily", "big");
    EXPECT_EQ(deal.button->disabled, !c.open) << c.ago;
    EXPECT_EQ(deal.price->visible, !c.open) << c.ago;
    EXPECT_EQ(deal.free_icon->visible, c.open) << c.ago;
    if (!c.open) {
      EXPECT_EQ(deal.price->text, c.shown);
    }
  }
  // Global marks every deal whose hour has passed; a claim alone takes the mark away.
  EXPECT_EQ(shop->badge_count()->text, "4");
  // Restarting the hours keeps Global from marking the deals again, so the badge depends on the
  // flags alone: four marks less three leave 1.
  start_deals(0);
  for (std::string_view key : {"one", "two", "four"}) state->daily_free.find(key)->available = false;
  step();
  EXPECT_EQ(shop->badge_count()->text, "1");
  state->daily_free.find("three")->available = false;
  step();
  // With no marks left the whole badge is hidden; it does not show a zero.
  EXPECT_FALSE(shop->badge()->visible);
}

TEST_F(ShopTest, TheBoxDealShowsMaxWhileFiveUncommonBoxesAreHeld) {
  start_deals(3600);
  // Five boxes are the full stock, so this deal stays shut although its hour has passed. Three of
  // the four deals remain for the badge.
  for (int i = 0; i < 5; ++i) state->add_new_chest("uncommon");
  open_shop();
  EXPECT_TRUE(slot("Daily", "medium").button->disabled);
  EXPECT_EQ(slot("Daily", "medium").price->text, "Max");
  EXPECT_FALSE(slot("Daily", "big").button->disabled);
  EXPECT_EQ(shop->badge_count()->text, "3");  // the deal shown as "Max" is not waiting for the player
}

TEST_F(ShopTest, AWatchedDealPaysOnceEvenPressedTwiceAndRestartsItsHour) {
  start_deals(3600);
  open_shop();
  shop->select_tab("Daily");
  step(2);  // the first video has loaded
  press_within_one_frame(*slot("Daily", "small").button);
  step(3);
  // A second payment would make it 760. The hour starts again at the time of the claim, so the
  // slot returns to a full "60:00" countdown.
  EXPECT_EQ(state->get_gold(), 380);
  EXPECT_EQ(state->daily_free.find("one")->startedAt, now());
  EXPECT_FALSE(state->rewarded_video.small);
  EXPECT_TRUE(slot("Daily", "small").button->disabled);
  EXPECT_EQ(slot("Daily", "small").price->text, "60:00");
  // The second press must not ask for another video either, so the ad calls are counted as well as
  // the gold.
  EXPECT_EQ(std::count(services.ads().calls().begin(), services.ads().calls().end(), "show_rewarded_video"), 1);
}

TEST_F(ShopTest, WithNoVideoTheShopSaysSoAndPaysNothing) {
  start_deals(3600);
  open_shop();
  shop->select_tab("Daily");
  step(2);
  // The one loaded video is watched; the next load fails.
  services.ads().set_loads_fail(true);
  // This deal uses up the video that was already loaded, which leaves none for the huge deal
  // pressed next.
  engine::ui_testing::press(slot("Daily", "small").button);
  step(3);
  engine::ui_testing::press(slot("Daily", "huge").button);
  step(3);
  EXPECT_TRUE(shop->no_video_message()->visible);
  EXPECT_EQ(shop->no_video_message()->text, "No video available. Try again in a moment.");
  // Blood is what the huge deal would have paid. The deal stays pressable, so a failed attempt
  // does not cost the player the hour.
  EXPECT_EQ(state->get_blood(), 0);
  EXPECT_FALSE(slot("Daily", "huge").button->disabled);
  // The message goes away by itself within these four seconds.
  run_for(4);
  EXPECT_FALSE(shop->no_video_message()->visible);
}

TEST_F(ShopTest, TotemDaysShowOnceATotemHasThem) {
  open_shop();
  // The medium slot shows the red totem's days and the small slot another totem's, so only one of
  // the two labels changes.
  state->totems.find("red")->quantity = 3;
  step();
  EXPECT_EQ(slot("Totem", "medium").days->text, "Days: 3");
  EXPECT_EQ(slot("Totem", "small").days->text, "Days: 0");
}

TEST_F(ShopTest, ACardPackShowsItsCardAndShortGemsLeadToTheFreeDeals) {
  // Exactly the price of the small pack, which leaves 0 gems and makes the medium pack too dear
  // later in the test.
  state->receive_gems(2, true);
  open_shop();
  shop->select_tab("Cards");
  engine::ui_testing::press(slot("Cards", "small").button);
  step();
  engine::ui_testing::press(&dialog()->confirm_button());
  step();
  bool popup = false;
  for (engine::Node* child : shop->children()) popup = popup || dynamic_cast<CardPrizeRandom*>(child);
  EXPECT_TRUE(popup);
  EXPECT_EQ(state->get_gems(), 0);
  run_for(CardPrizeRandom::kShownSeconds + 0.5);  // the popup covers the shop until it goes
  engine::ui_testing::press(slot("Cards", "medium").button);
  step();
  ASSERT_NE(dialog(), nullptr);
  // Pressing the dialog's notice of missing gems takes the player to the tab of free deals.
  engine::ui_testing::press(dynamic_cast<engine::Control*>(dialog()->find_child("NotEnoughGems")));
  step();
  EXPECT_EQ(shop->selected_tab(), "Daily");
}

}  // namespace
}  // namespace game
