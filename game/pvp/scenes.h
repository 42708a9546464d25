/*
 * Declares the one call that registers the PVP screens.
 */
#pragma once

namespace engine {
class SceneRegistry;
}

namespace game {

void register_pvp_scenes(engine::SceneRegistry& registry);

}  // namespace game
