#pragma once
// Makes a tree the game's: the singletons (unless the tree has them already) and every
// subsystem's scenes by path. The app's first scenes and every test fixture start with it.

namespace engine {
class SceneTree;
}

namespace game {

void install_game(engine::SceneTree& tree);

}  // namespace game
