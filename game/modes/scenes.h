#pragma once
// The game modes' scenes, registered by install_game.

namespace engine {
class SceneRegistry;
}

namespace game {

void register_modes_scenes(engine::SceneRegistry& registry);

}  // namespace game
