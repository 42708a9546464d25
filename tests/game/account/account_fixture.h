#pragma once
// A fresh game tree for the account and options windows: the scenes by path and a play-data file
// naming a guest player.

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/ui_testing.h"
#include "game/shell/account/account_scenes.h"
#include "game/shell/open_game.h"
#include "tests/game/game_tree_fixture.h"

namespace game {

inline constexpr const char* kGuestId = "guest-1";

class AccountTest : public GameTreeTest {
 protected:
  AccountTest() {
    register_shell_scenes(tree.scenes());
    register_account_scenes(tree.scenes());
    write_play_data(kGuestId, "");
  }

  // Adds a window by its scene path under `parent` (the root when null) and runs a frame.
  template <class T>
  T* open(const std::string& path, engine::Node* parent = nullptr) {
    auto window = tree.scenes().instance_as<T>(path);
    EXPECT_TRUE(window);
    T* added = (parent ? parent : tree.root())->add_child(std::move(window));
    step();
    return added;
  }

  std::string label_text(engine::Node* from, const std::string& path) {
    auto* label = from->get_node<engine::Label>(path);
    return label ? label->text : "<missing " + path + ">";
  }

  bool press(engine::Node* from, const std::string& path) {
    return engine::ui_testing::press(tree, path, from);
  }
};

}  // namespace game
