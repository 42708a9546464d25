// The mode hub drawn in a real window: the card, the entries and their gates are on screen.

#include "engine/ui/button.h"
#include "game/modes/game_modes.h"
#include "game/shell/menu_entries.h"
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

}  // namespace
}  // namespace game
