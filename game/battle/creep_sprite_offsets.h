#pragma once
// Where a creep's picture sits inside its "UnitArea", by sprite key: the lift that puts the
// creature's feet on the path.

#include <span>
#include <string_view>

#include "engine/core/math.h"

namespace game {

struct SpriteOffsetRow {
  std::string_view key;
  engine::Vector2 offset;
};

// Every creep key and the six keys of skill looks.
std::span<const SpriteOffsetRow> creep_sprite_offsets();

// The offset of a key; (0, 0) for a key the table lacks.
engine::Vector2 creep_sprite_offset(std::string_view key);

}  // namespace game
