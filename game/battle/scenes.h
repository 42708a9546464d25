#pragma once
// The battle's scenes by path: the actors, their small scenes and the five campaign maps.

#include "engine/scene/scene_registry.h"

namespace game {

void register_battle_scenes(engine::SceneRegistry& registry);

}  // namespace game
