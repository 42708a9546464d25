#pragma once
// The PVP screens under the real shell: a known player (id "player-1") at level 20, the shell
// open, and helpers to find a screen in the screen holder and to script the opponent search.

#include <string>
#include <string_view>

#include "engine/scene/scene_tree.h"
#include "game/shell/game_scene.h"
#include "tests/game/shell/shell_fixture.h"

namespace game {

class PvpTest : public ShellTest {
 protected:
  static constexpr std::string_view kSearch = "getUserByPvpScore";

  PvpTest() {
    state->currentLevel = 20;
    shell = &open_game();
  }

  // The first screen of that type in the screen holder, or below the given node.
  template <class T>
  T* find(engine::Node* under = nullptr) const {
    engine::Node* from = under ? under : shell->scenes();
    for (engine::Node* child : from->children()) {
      if (auto* found = dynamic_cast<T*>(child); found && !child->is_queued_for_deletion()) return found;
      if (T* deeper = find<T>(child)) return deeper;
    }
    return nullptr;
  }

  // A screen in place of every other one in the holder.
  template <class T>
  T& open() {
    shell->pre_scene_change(state->game_state, std::make_unique<T>());
    step();
    T* screen = find<T>();
    EXPECT_TRUE(screen);
    return *screen;
  }

  // A search reply naming an opponent with that id and document body (JSON).
  static engine::HttpResponse opponent_reply(std::string_view id, std::string_view document) {
    return engine::ScriptedTransport::reply(
        200, R"({"data":{"uuid":")" + std::string(id) + R"(","data":)" + std::string(document) + "}}");
  }
  static engine::HttpResponse empty_reply() { return engine::ScriptedTransport::reply(200, R"({"data":false})"); }

  Game* shell = nullptr;
};

}  // namespace game
