// The mode hub drawn in a real window: the card, the entries and their gates are on screen.

#include <functional>
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/card_prize_random.h"
#include "game/modes/game_modes.h"
#include "game/rewards/prize.h"
#include "game/shell/menu_entries.h"
#include "game/shell/message_window.h"
#include "game/state/constants.h"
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

// The mean of the three channels over a box, read on a grid of every other pixel.
double brightness(const Shot& shot, engine::Rect2 box) {
  double sum = 0;
  int count = 0;
  for (double y = box.position.y; y < box.end().y; y += 2)
    for (double x = box.position.x; x < box.end().x; x += 2, ++count) {
      const Rgb c = shot.at({x, y});
      sum += (c.r + c.g + c.b) / 3;
    }
  return count ? sum / count : 0;
}

// A modal over the hub dims the whole screen, the top bar and the bottom menu included, and the menu
// under it takes no tap; once the modal is closed the menu switches screens again.
TEST_F(ScreensWindow, AModalOverTheHubDimsTheBottomMenuWhichWorksAgainOnceItCloses) {
  struct Case {
    const char* name;
    std::function<void(Game&)> open;  // as the player or the modal's opener opens it
    std::string modal;                // its path under the shell
    std::string close;                // the path of the button that closes it
  };
  const Case cases[] = {
      {"options_window", [this](Game&) { tap("PlayerUi/Options"); }, "Scenes/Options", "Scenes/Options/Panel/Close"},
      {"new_card_pop_up",
       [](Game& shell) {
         auto card = std::make_unique<CardPrizeRandom>();
         card->card_id = 1;
         shell.scenes()->get_node<GameModes>("GameModes")->add_child(std::move(card));  // as a repeat boss win does
       },
       "Scenes/GameModes/CardPrizeRandom", "Scenes/GameModes/CardPrizeRandom/Close"},
      {"box_prize",
       [](Game& shell) {
         auto shown = std::make_unique<prize>();
         PrizeEntry gold;
         gold.type = "gold";
         gold.rarity = "common";
         gold.amount = 100;
         shown->add_prizes({gold});
         shell.add_child(std::move(shown));  // as a lucky box does
       },
       "prize", "prize/OK"},
  };
  Game& shell = open_shell_of_a_known_player();
  const engine::Rect2 top_bar{{0, 0}, {576, 64}}, menu{{0, 930}, {576, 94}};
  const std::string shop_button = "PlayerUi/Control/Bottom/ShopButton";
  const std::string main_button = "PlayerUi/Control/Bottom/" + std::string(menu_entries()[kMainEntry].button);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(shell.scenes()->get_node<GameModes>("GameModes"));
    Shot bright, dimmed;
    shoot(std::string("modal_before_") + c.name, bright, 5);
    c.open(shell);
    shoot(std::string("modal_") + c.name, dimmed, 40);
    ASSERT_TRUE(shell.get_node_or_null(c.modal));
    EXPECT_LT(brightness(dimmed, menu), 0.7 * brightness(bright, menu)) << "the bottom menu";
    EXPECT_LT(brightness(dimmed, top_bar), 0.7 * brightness(bright, top_bar)) << "the top bar";
    tap(shop_button);
    EXPECT_EQ(global(tree).game_state, Constants::GAME_MODE_SELECTION) << "the menu under the dimming";
    tap(c.close);
    frames(30);
    EXPECT_FALSE(shell.get_node_or_null(c.modal));
    tap(shop_button);
    EXPECT_EQ(global(tree).game_state, Constants::SHOP) << "the menu once the modal is closed";
    tap(main_button);
  }
}

}  // namespace
}  // namespace game
