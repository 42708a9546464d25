#pragma once
// The entry to the game scene for the executable and the end-to-end tests.

namespace engine {
class SceneRegistry;
class SceneTree;
}  // namespace engine

namespace game {

class Game;

// Registers the scenes the shell offers to other screens by path: "Scenes/" and the class name
// ("Scenes/PromoCode", "Scenes/FAQ", "Scenes/TrasitionEffect", ...).
void register_shell_scenes(engine::SceneRegistry& registry);

// Installs the singletons when the tree has none yet, registers the shell's and the account
// windows' scenes and adds the `Game` scene under the root (it moves itself to the root's first
// place). The player's document should be loaded into Global before.
Game& open_game_scene(engine::SceneTree& tree);

}  // namespace game
