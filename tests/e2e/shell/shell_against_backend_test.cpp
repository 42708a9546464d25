// The game shell against the real local back end over HTTPS: the start-up requests, the gift,
// the save followed by the player's message, a promo code and a tracked purchase.

#include <gtest/gtest.h>


#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/ui_testing.h"
#include "game/boot/first_scenes.h"
#include "game/shell/game_scene.h"
#include "game/shell/message_window.h"
#include "game/shell/promo_code.h"
#include "game/state/event_save.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/singletons.h"
#include "tests/e2e/support/game_run.h"

namespace game {
namespace {

constexpr const char* kPlayer = "e2e-shell-player";

class ShellAgainstBackend : public e2e::GameAgainstBackend {
 protected:
  ShellAgainstBackend() {
    backend.admin({"add-gift", "--type", "gems", "--amount", "25", "--en", "Happy new year"});
    backend.admin({"add-message", "--text", "For you", "--to", kPlayer, "--gem", "10"});
    backend.admin({"add-promo-code", "WELCOME", "--gems", "40"});
    run.store_returning_player(kPlayer, "Traveller");
  }
};

TEST_F(ShellAgainstBackend, GiftSaveMessagePromoCodeAndTracking) {
  Game& shell = open_game_scene(tree);
  Global& state = global(tree);

  // Start-up: the daily quests get their date from the server clock, and the gift shows.
  ASSERT_TRUE(run.run_until([&] { return quests(tree).daily.created > 0; }));
  auto* gift_icon = shell.get_node<engine::Control>("Gift/GiftIcon");
  ASSERT_TRUE(run.run_until([&] { return gift_icon->visible; }));
  ASSERT_TRUE(engine::ui_testing::press(gift_icon));
  EXPECT_EQ(state.get_gems(), 25);
  ASSERT_TRUE(engine::ui_testing::press(tree, "Game/Gift/GiftWindow/Panel/Close"));

  // The save count ends in a post; its success fetches the messages, which hold one for us.
  ASSERT_TRUE(run.run_until([&] { return shell.get_node<Message>("Message") != nullptr; }));
  auto* message = shell.get_node<Message>("Message");
  EXPECT_EQ(message->message, "For you");
  ASSERT_TRUE(engine::ui_testing::press(message->icon()));
  EXPECT_EQ(state.get_gems(), 35);

  // A promo code typed in lower case.
  auto* promo = shell.scenes()->add_child(tree.scenes().instance_as<PromoCode>("Scenes/PromoCode"));
  ASSERT_NE(promo, nullptr);
  services.step();
  ASSERT_TRUE(engine::ui_testing::type_text(promo->code_field(), "welcome"));
  ASSERT_TRUE(engine::ui_testing::press(promo->redeem()));
  ASSERT_TRUE(run.run_until([&] { return !state.promo_code_taken.empty(); }));
  EXPECT_EQ(state.get_gems(), 75);
  EXPECT_EQ(state.promo_code_taken.front(), "WELCOME");

  // A tracked purchase clears the shop's lock when the back end has it.
  EventSave& events = *shell.event_save();
  events.save("shop_gold", events.prepare_data_to_event_shop_items(1000, 50, std::nullopt));
  EXPECT_TRUE(state.track_event_state);
  ASSERT_TRUE(run.run_until([&] { return !state.track_event_state; }));
}

}  // namespace
}  // namespace game
