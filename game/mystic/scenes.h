/*
 * Declares the registration of the mystic scenes, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class SceneRegistry;
}

namespace game {

void register_mystic_scenes(engine::SceneRegistry& registry);

}  // namespace game
