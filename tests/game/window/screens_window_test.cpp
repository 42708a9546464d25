// What a player sees of the welcome screen, the game shell and the options window: each is drawn in a
// real window and its screenshot read back.

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "game/boot/first_scenes.h"
#include "game/shell/menu_entries.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

TEST_F(ScreensWindow, WelcomeScreenShowsTheTermsOverTheChoices) {
  services.http().on("getCurrentVersion", engine::ScriptedTransport::reply(200, R"({"data":[{"android":1.75}]})"));
  open_welcome_scene(tree);
  Shot shot;
  shoot("welcome", shot);
  auto* terms = tree.root()->get_node<engine::Panel>("WelcomeScreen/Disclaimer");
  ASSERT_TRUE(terms && terms->visible);
  // The terms text and its two buttons stand out of the panel.
  EXPECT_GT(shot.differing({{48, 300}, {480, 60}}, terms->background), 200);
  EXPECT_GT(shot.differing({{138, 640}, {300, 64}}, terms->background), 2000);

  // Once accepted, the three sign-in choices show.
  tap(tree.root()->get_node<engine::Control>("WelcomeScreen/Disclaimer/Accept"));
  Shot choices;
  shoot("welcome_choices", choices);
  EXPECT_FALSE(terms->visible);
  EXPECT_GT(choices.differing({{138, 560}, {300, 232}}, terms->background), 20000);
}

TEST_F(ScreensWindow, ShellShowsItsBottomMenuAndSwitchesScreens) {
  Game& shell = open_shell_of_a_known_player();
  const engine::Color backdrop = engine::Color::rgb8(0, 0, 0);
  Shot before;
  shoot("shell", before);
  const auto& entries = menu_entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const engine::Rect2 cell = shell.get_node<engine::Button>("PlayerUi/Control/Bottom/" + std::string(entries[i].button))->global_rect();
    EXPECT_GT(before.differing(cell, backdrop), int(cell.size.x * cell.size.y / 2)) << entries[i].button;
  }

  // A tap on Shop opens its screen and greys its own button out.
  auto* shop = shell.get_node<engine::Button>("PlayerUi/Control/Bottom/ShopButton");
  const engine::Rect2 cell = shop->global_rect();
  tap(shop);
  Shot after;
  shoot("shell_shop", after);
  EXPECT_TRUE(shop->disabled);
  EXPECT_EQ(global(tree).game_state, Constants::SHOP);
  EXPECT_GT(after.changed_from(before, cell), int(cell.size.x * cell.size.y / 4));
}

TEST_F(ScreensWindow, OptionsWindowDrawsOverTheShell) {
  Game& shell = open_shell_of_a_known_player();
  shell.get_node<engine::Node>("Scenes")->add_child(tree.scenes().instance("Scenes/Options"));
  Shot shot;
  shoot("options", shot);
  auto* panel = tree.root()->get_node<engine::Panel>("Game/Scenes/Options/Panel");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(tree.paused());
  // Title, language buttons and the close button are drawn on the panel.
  EXPECT_GT(shot.differing({{44, 94}, {488, 36}}, panel->background), 100);
  EXPECT_GT(shot.differing({{48, 176}, {480, 52}}, panel->background), 3000);
  EXPECT_GT(shot.differing({{238, 880}, {100, 56}}, panel->background), 1000);
}

}  // namespace
}  // namespace game
