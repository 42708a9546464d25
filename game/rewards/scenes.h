#pragma once
// The rewards screens by path, for game/boot/install_game.cpp.

namespace engine {
class SceneRegistry;
}

namespace game {

void register_rewards_scenes(engine::SceneRegistry& registry);

}  // namespace game
