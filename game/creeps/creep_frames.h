#pragma once
// The animations of every sprite that shows a creep (cards, pop-ups, previews, the creep screen,
// battle creeps): one per creep key, its frames under "Sprites/Units/<key>/".

#include <memory>
#include <string>
#include <string_view>

#include "engine/2d/sprite_frames.h"

namespace game {

// Shared by every creep sprite; built once.
std::shared_ptr<const engine::SpriteFrames> creep_sprite_frames();

// The art path of one frame of a creep key's animation ("Sprites/Units/goblin/goblin_0.png").
std::string creep_frame_path(std::string_view key, int frame);

}  // namespace game
