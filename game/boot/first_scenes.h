#pragma once
// The game's two ways in, for the executable and the end-to-end tests: each installs the game on
// the tree (install_game) and adds its first scene under the root.

namespace engine {
class SceneTree;
}

namespace game {

class Game;
class WelcomeScreen;

// The `Game` scene (it moves itself to the root's first place). The player's document should be
// loaded into Global before.
Game& open_game_scene(engine::SceneTree& tree);

// The identity client and the welcome screen, which later hands over to the game scene.
WelcomeScreen& open_welcome_scene(engine::SceneTree& tree);

}  // namespace game
