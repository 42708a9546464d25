#pragma once
// A fresh game tree for the account and options windows: the scenes by path and a play-data file
// naming a guest player.

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "engine/ui/ui_testing.h"
#include "game/boot/first_scenes.h"
#include "tests/game/game_tree_fixture.h"

namespace game {

inline constexpr const char* kGuestId = "guest-1";

class AccountTest : public GameTreeTest {
 protected:
  AccountTest() {
    write_play_data(kGuestId, "");
  }

  // Adds a window by its scene path under `parent` (the root when null) and runs a frame.
  template <class T>
  T* open(std::string_view path, engine::Node* parent = nullptr) {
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
