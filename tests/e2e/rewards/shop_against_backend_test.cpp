// The shop against the real local back end over HTTPS: a pack bought by taps through the
// confirmation window sends one shop event, the shop is locked while it is in flight, and the
// back end's reply unlocks it.

#include <gtest/gtest.h>


#include "engine/ui/button.h"
#include "engine/ui/ui_testing.h"
#include "game/boot/first_scenes.h"
#include "game/rewards/shop.h"
#include "game/shell/game_scene.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/confirmation_window.h"
#include "tests/e2e/support/game_run.h"

namespace game {
namespace {

class ShopAgainstBackend : public e2e::GameAgainstBackend {
 protected:
  ShopAgainstBackend() { run.store_returning_player("e2e-shop-player", "Buyer"); }
};

TEST_F(ShopAgainstBackend, AConfirmedPurchaseSendsOneEventAndUnlocksTheShop) {
  Game& shell = open_game_scene(tree);
  Global& state = global(tree);
  state.receive_gems(100, true);
  services.step();
  ASSERT_TRUE(engine::ui_testing::press(shell.get_node<engine::Button>("PlayerUi/Control/Bottom/ShopButton")));
  services.step();
  auto* shop = shell.get_node<Shop>("Scenes/Shop");
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(engine::ui_testing::press(shop->slot("Gold", "small").button));
  services.step();
  auto* dialog = shop->get_node<ConfirmationWindow>("ConfirmationWindow");
  ASSERT_NE(dialog, nullptr);
  engine::ui_testing::press_within_one_frame(dialog->confirm_button(), 2);

  EXPECT_EQ(state.get_gems(), 70);
  EXPECT_EQ(state.get_gold(), 6666);
  EXPECT_TRUE(state.track_event_state);
  services.step();
  // The real back end may answer within that first frame already; while it has not, the shop is locked.
  if (state.track_event_state) {
    EXPECT_TRUE(shop->processing_overlay()->visible);
    EXPECT_TRUE(shop->slot("Gold", "medium").button->disabled);
  }

  ASSERT_TRUE(run.run_until([&] { return !state.track_event_state; }));
  services.step();
  EXPECT_FALSE(shop->processing_overlay()->visible);
  EXPECT_FALSE(shop->slot("Gold", "medium").button->disabled);
  EXPECT_EQ(run.sent("saveTrackEvent"), 1);
}

}  // namespace
}  // namespace game
