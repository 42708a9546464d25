#pragma once
// The battle's scenes by path: the actors, their small scenes and the five campaign maps.

namespace engine {
class SceneTree;
}

namespace game {

// The maps are read from the tree's assets folder each time one is instanced; a map file that
// cannot be read instances nothing (and logs why).
void register_battle_scenes(engine::SceneTree& tree);

}  // namespace game
