#pragma once
// The scene the executable opens with.

namespace engine {
class SceneTree;
}

namespace app {

// Builds the first screen under the tree's root: the welcome screen, which with the setting
// scene=Game opens the game scene as soon as the player's document is in.
void create_first_scene(engine::SceneTree& tree);

}  // namespace app
