#pragma once
// The rarity glow (`Effects`) placed behind a picture: in a rarity's colour, or in a fixed tint.

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Control;
}

namespace game {

class Effects;

// Added to `parent` just behind `picture` (a child of `parent`), centred on it.
Effects* add_rarity_glow(engine::Control& parent, std::string_view rarity, const engine::Control& picture);
Effects* add_tinted_glow(engine::Control& parent, engine::Color tint, const engine::Control& picture);

}  // namespace game
