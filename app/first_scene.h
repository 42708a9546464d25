#pragma once
// The scene the executable opens with.

namespace engine {
class SceneTree;
}

namespace app {

// Builds the first screen under the tree's root: the welcome screen, or with the setting scene=Game
// the game scene over the stored player (the welcome screen when none can be read).
void create_first_scene(engine::SceneTree& tree);

}  // namespace app
