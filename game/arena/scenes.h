#pragma once

namespace engine {
class SceneRegistry;
}

namespace game {

// The arena fight under both of its scene paths: the boss challenge and the PVP fight.
void register_arena_scenes(engine::SceneRegistry& registry);

}  // namespace game
