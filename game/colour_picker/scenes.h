#pragma once
// The colour picker by path, for game/boot/install_game.cpp.

namespace engine {
class SceneRegistry;
}

namespace game {

void register_colour_picker_scenes(engine::SceneRegistry& registry);

}  // namespace game
