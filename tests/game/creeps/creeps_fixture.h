#pragma once
// The game shell with a named player, and the creeps screens opened from its bottom menu.

#include <string>
#include <vector>

#include "engine/ui/container.h"
#include "engine/ui/ui_testing.h"
#include "game/creeps/card.h"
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
  // The cards of a list, row after row.
  static std::vector<Card*> cards_in(const engine::Node& list) {
    std::vector<Card*> cards;
    for (engine::Node* child : list.children()) {
      if (child->is_queued_for_deletion()) continue;
      if (auto* card = dynamic_cast<Card*>(child)) cards.push_back(card);
      for (engine::Node* inner : child->children())
        if (auto* card = dynamic_cast<Card*>(inner); card && !inner->is_queued_for_deletion()) cards.push_back(card);
    }
    return cards;
  }
  static std::vector<std::int64_t> ids(const std::vector<Card*>& cards) {
    std::vector<std::int64_t> out;
    for (const Card* card : cards) out.push_back(card->id);
    return out;
  }
  void set_souls(std::int64_t souls) { state->player_resources.soul = encrypt(souls); }

  void own_all() {
    for (CreepRecord& creep : state->Units) creep.own = true;
  }
};

}  // namespace game
