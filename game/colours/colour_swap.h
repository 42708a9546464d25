#pragma once
// How a creep colour reaches a sprite: the palette-swap pairs of its material. One rule for cards,
// the creep information screen and battle creeps.

#include <cstdint>

#include "engine/2d/color_swap_params.h"
#include "engine/core/math.h"
#include "game/data/chroma_types.h"

namespace game {

// Named pink on both sides of a pair: the pair changes nothing.
inline constexpr engine::Color kNeutralSwapColor{1.0, 0.75, 0.8, 1.0};

// Colour `color_id` of creep `creep_id`: pair i, counted from 1 over the colour's palette slots, goes
// from the creep's base colour of slot i to the colour's own. Pairs above the palette's size keep
// what they held. False, and nothing set, for a creep or colour the catalogue does not know.
bool apply_color_swap(engine::ColorSwapParams& params, std::int64_t creep_id, std::int64_t color_id);

// Every pair to the neutral colour on both sides: the sprite shows its base look.
void reset_color_swap(engine::ColorSwapParams& params);

// The colour the states show (selected and owned, the last such in key order), applied; false, and
// no pair set, when none is shown.
bool apply_shown_color(engine::ColorSwapParams& params, std::int64_t creep_id, const CreepChromaStates& states);

}  // namespace game
