#pragma once
// The shell's scenes by path, for game/boot/install_game.cpp.

namespace engine {
class SceneRegistry;
}

namespace game {

void register_shell_scenes(engine::SceneRegistry& registry);

}  // namespace game
