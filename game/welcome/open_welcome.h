#pragma once
// The game's first scene: the welcome screen, which later hands over to the game scene.

namespace engine {
class SceneTree;
}

namespace game {

class WelcomeScreen;

// Installs the singletons when the tree has none yet, adds the identity client, registers the
// shell's and the account windows' scenes and adds the welcome screen under the root.
WelcomeScreen& open_welcome_scene(engine::SceneTree& tree);

}  // namespace game
