#pragma once
// The single-colour placeholder shapes (everything but the palette-painted creature and crowned
// body): each fills its picture, with a dark outline, in the given colour and shades of it.

#include <cstdint>

#include "engine/render/image.h"
#include "engine/render/placeholder_table.h"

namespace engine {

inline constexpr Rgba8 kPlaceholderOutline{30, 30, 36, 255};

Rgba8 shade(Rgba8 c, double factor);

// Paints `shape` over the whole picture; the palette shapes are not painted here. `member` picks a
// flag's bands and a prop's kind.
void paint_plain_shape(Image& img, PlaceholderShape shape, Rgba8 color, std::uint32_t member = 0);

inline constexpr std::uint32_t kMemberMarks = 8;
// One of the eight marks that tell a family's members apart, small in the middle, white on a dark rim.
void paint_member_mark(Image& img, std::uint32_t mark);

}  // namespace engine
