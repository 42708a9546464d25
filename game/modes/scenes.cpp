/*
 * Adds the mode hub to the scene registry, its one scene here.
 */
#include "game/modes/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/modes/game_modes.h"

namespace game {

void register_modes_scenes(engine::SceneRegistry& registry) { registry.add<GameModes>(); }

}  // namespace game
