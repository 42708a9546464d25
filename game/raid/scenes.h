/*
 * Declares the call that registers the raid's scenes.
 */
#pragma once

namespace engine {
class SceneRegistry;
}

namespace game {

void register_raid_scenes(engine::SceneRegistry& registry);

}  // namespace game
