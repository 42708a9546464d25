#pragma once
// The equipment screens by path, for game/boot/install_game.cpp.

namespace engine {
class SceneRegistry;
}

namespace game {

void register_equipment_scenes(engine::SceneRegistry& registry);

}  // namespace game
