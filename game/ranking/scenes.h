#pragma once
// The leaderboards' scenes, registered by install_game.

namespace engine {
class SceneRegistry;
}

namespace game {

void register_ranking_scenes(engine::SceneRegistry& registry);

}  // namespace game
