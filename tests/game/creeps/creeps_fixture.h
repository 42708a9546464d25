#pragma once
// The game shell with a named player, and the creeps screens opened from its bottom menu.

#include <string>

#include "engine/ui/container.h"
#include "engine/ui/ui_testing.h"
#include "tests/game/shell/shell_fixture.h"

namespace game {

namespace tap = engine::ui_testing;

class CreepsShellTest : public ShellTest {
 protected:
  // Presses a bottom-menu button and gives the screen it opened, as its class.
  template <class Screen>
  Screen* open_screen(const std::string& button, const std::string& screen) {
    if (!game) open_game();
    EXPECT_TRUE(tap::press(tree, "Game/PlayerUi/Control/Bottom/" + button));
    step();
    return dynamic_cast<Screen*>(game->scenes()->get_node_or_null(screen));
  }

  // A tap as the player makes it, on the layout the screen shows now.
  bool press(engine::Control* control) {
    engine::update_layout(*tree.root());
    return tap::press(control);
  }

  void own(std::initializer_list<std::int64_t> ids) {
    for (std::int64_t id : ids) state->Units.find(id)->own = true;
  }
  void own_all() {
    for (CreepRecord& creep : state->Units) creep.own = true;
  }
};

}  // namespace game
