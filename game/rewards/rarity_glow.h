#pragma once
// A soft glow behind a picture, in the colour of a rarity or in a given tint.

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Control;
}

namespace game {

// Added to `parent` just behind `picture` (which must be a child of `parent`), covering it.
engine::Control* add_rarity_glow(engine::Control& parent, std::string_view rarity, const engine::Control& picture);
engine::Control* add_tinted_glow(engine::Control& parent, engine::Color tint, const engine::Control& picture);

}  // namespace game
