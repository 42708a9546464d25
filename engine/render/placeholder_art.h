#pragma once
// Stand-in pictures for art files that do not exist: one shape per look, so a creep, a tower, a
// boss, each item kind, each resource and each rarity can be told apart at a glance. Creatures and
// bosses are painted in palette slots, so their colour swap recolours them as it would the real
// sprite, and each creature's body and hue follow the look's seed.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/color_swap.h"
#include "engine/render/image.h"
#include "engine/render/placeholder_table.h"

namespace engine {

inline constexpr int kMaxPaletteSlots = 21;

// The base colours of the slots: slot i takes the from colour of the swap's pair i when that pair
// is set, so that the swap visibly applies; the other slots take the table's default palette
// (repeated when shorter), its hue turned by the seed. As many slots as the default palette or the
// highest pair, at most 21.
std::vector<Rgba8> placeholder_palette(std::span<const Rgba8> defaults, const ColorSwap& swap,
                                       std::uint32_t seed = 0);

// Paints a look at a size in pixels, the colour swap applied.
Image paint_placeholder(const PlaceholderLook& look, const PlaceholderTable& table, const ColorSwap& swap, int width,
                        int height);

}  // namespace engine
