#pragma once
// The kit's own scenes by path (backdrops and the header), for game/boot/install_game.cpp.

namespace engine {
class SceneRegistry;
}

namespace game {

void register_ui_scenes(engine::SceneRegistry& registry);

}  // namespace game
