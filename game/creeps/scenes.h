#pragma once
// The scenes of the creeps subsystem: cards, glow, pop-ups and its screens.

#include "engine/scene/scene_registry.h"

namespace game {

void register_creeps_scenes(engine::SceneRegistry& registry);

}  // namespace game
