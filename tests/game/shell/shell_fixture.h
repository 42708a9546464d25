#pragma once
// A fresh game tree as the game runs the shell: the shell's scenes and a returning player with an id,
// a name and no document.

#include <cstdint>
#include <string>

#include "game/boot/first_scenes.h"
#include "game/shell/game_scene.h"
#include "game/state/quests.h"
#include "game/state/utils.h"
#include "tests/game/game_tree_fixture.h"
#include "tests/game/returning_player.h"

namespace game {

inline constexpr const char* kPlayerId = "player-1";

// A getUnixTime reply body for a UTC date and time.
inline std::string unix_time_body(std::int64_t ms, const std::string& formated_date) {
  return "{\"time\":" + std::to_string(ms) + ",\"formatedDate\":\"" + formated_date + "\"}";
}

// Sets up a second tree for a case that needs a fresh start: the singletons, the shell's scenes
// and a named player. Gives that player.
inline Global& set_up_shell_tree(engine::TestServices& fresh) {
  install_game(fresh.tree);
  Global& player = global(fresh.tree);
  player.player_name = "Tester";
  return player;
}

class ShellTest : public GameTreeTest {
 protected:
  ShellTest() { store_returning_player(tree, kPlayerId, "Tester"); }

  Game& open_game() {
    game = &open_game_scene(tree);
    step();
    return *game;
  }

  Game* game = nullptr;
};

}  // namespace game
