// The mode hub drawn in a real window: the card, the entries and their gates are on screen.

#include "engine/ui/button.h"
#include "engine/ui/texture_rect.h"
#include "game/modes/game_modes.h"
#include "game/shell/menu_entries.h"
#include "game/shell/message_window.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

TEST_F(ScreensWindow, TheHubShowsItsCardAndEntries) {
  global(tree).currentLevel = 6;
  Game& shell = open_shell_of_a_known_player();
  auto* main_button = shell.get_node<engine::Button>("PlayerUi/Control/Bottom/" + std::string(menu_entries()[kMainEntry].button));
  tap(main_button);
  ASSERT_TRUE(shell.scenes()->get_node<GameModes>("GameModes"));
  Shot shot;
  shoot("hub", shot);
  const engine::Color backdrop = engine::Color::rgb8(28, 30, 44);
  EXPECT_GT(shot.differing({{16, 100}, {544, 112}}, backdrop), 2000) << "the player card";
  EXPECT_GT(shot.differing({{16, 338}, {544, 128}}, backdrop), 2000) << "the boss entry";
}

// The gift and message icons stand in the hub's free row, clear of the card and its buttons, and the
// open message closes from its own panel.
TEST_F(ScreensWindow, TheHubsGiftAndMessageIconsStandInItsFreeRow) {
  services.http().on("getGift", engine::ScriptedTransport::reply(200, R"({"data":[{"id":"g1","amount":50,"type":1,)"
                                                                        R"("createdAt":1700000000000,"en":"A present"}]})"));
  services.http().on("updateUserInfo", engine::ScriptedTransport::reply(200, R"({"status":1})"));
  services.http().on("getMessages", engine::ScriptedTransport::reply(200, R"({"data":[{"id":"m1","message":"Welcome back!","deliverTo":"all"}]})"));
  Game& shell = open_shell_of_a_known_player();
  shell.save();
  frames(240);
  auto* message = shell.get_node<Message>("Message");
  ASSERT_TRUE(message);
  auto* gift = shell.get_node<engine::Control>("Gift/GiftIcon");
  ASSERT_TRUE(gift && gift->is_visible_in_tree());
  Shot shot;
  shoot("hub_gift_and_message", shot);
  const engine::Color backdrop = engine::Color::rgb8(28, 30, 44);
  EXPECT_GT(shot.differing(gift->global_rect(), backdrop), 500) << "the gift icon";
  EXPECT_GT(shot.differing(message->icon()->global_rect(), backdrop), 500) << "the message icon";
  tap(message->icon());
  tap(message->panel_close());
  frames(2);
  EXPECT_EQ(shell.get_node<Message>("Message"), nullptr);
}

}  // namespace
}  // namespace game
