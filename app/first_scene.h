#pragma once
// The scene the executable opens with.

namespace engine {
class SceneTree;
}

namespace app {

// Builds the first screen under the tree's root: the welcome screen, or the game scene with the
// setting scene=Game.
void create_first_scene(engine::SceneTree& tree);

}  // namespace app
