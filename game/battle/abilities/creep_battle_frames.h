#pragma once
// A battle creep's sprite animations: every kind's walk and the skill animations.

#include <memory>

#include "engine/2d/sprite_frames.h"

namespace game {

std::shared_ptr<const engine::SpriteFrames> creep_battle_frames();

}  // namespace game
