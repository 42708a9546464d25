#pragma once
// Colour states as documents carry them: creep and colour keys are whole numbers in memory and in
// the local file and text in the back end's JSON; these readers take both.

#include <cstdint>
#include <optional>

#include "engine/core/variant.h"
#include "game/data/chroma_types.h"

namespace game {

// A creep or colour key as a whole number: an Int, a whole-valued Real or the decimal text of a
// whole number; none for anything else.
std::optional<std::int64_t> chroma_key(const engine::Variant& key);

// Another player's states for one creep (text keys allowed); entries of the wrong shape are skipped.
CreepChromaStates chroma_states_from_variant(const engine::Variant& creep_states);

}  // namespace game
