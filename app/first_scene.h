#pragma once
// The scene the executable opens with.

namespace engine {
class SceneTree;
}

namespace app {

// Builds the first screen under the tree's root: the game scene with the setting scene=Game, else the
// placeholder screen. This is where the game's start-up will be created.
void create_first_scene(engine::SceneTree& tree);

}  // namespace app
