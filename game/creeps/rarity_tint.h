#pragma once
// The colour of each rarity wherever a glow, a caption or a panel is tinted by it: common grey,
// uncommon blue, rare gold, legendary orange; white for any other text.

#include <string_view>

#include "engine/core/math.h"

namespace game {

engine::Color rarity_tint(std::string_view rarity);

}  // namespace game
