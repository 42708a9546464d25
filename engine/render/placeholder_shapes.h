#pragma once
// The single-colour placeholder shapes (everything but the palette-painted creature and crowned
// body): each fills its picture, with a dark outline, in the given colour and shades of it.

#include "engine/render/image.h"
#include "engine/render/placeholder_table.h"

namespace engine {

inline constexpr Rgba8 kPlaceholderOutline{30, 30, 36, 255};

Rgba8 shade(Rgba8 c, double factor);

// Paints `shape` over the whole picture; the palette shapes are not painted here.
void paint_plain_shape(Image& img, PlaceholderShape shape, Rgba8 color);

}  // namespace engine
