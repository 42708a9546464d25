#pragma once
// The colour state in the player document ("colors") and in other players' documents. Creep and
// colour keys are whole numbers in memory and in the local file and text in the back end's JSON;
// every reader here takes both.

#include <cstdint>
#include <optional>

#include "engine/core/variant.h"
#include "game/data/chroma_types.h"

namespace game {

// A creep or colour key as a whole number: an Int, a whole-valued Real or the decimal text of a
// whole number; none for anything else.
std::optional<std::int64_t> chroma_key(const engine::Variant& key);

// The saved form: creep id -> colour id -> {"selected", "own"}, whole-number keys.
engine::Variant chroma_map_to_variant(const ChromaMap& colors_db);

// Writes a document's "colors" into colors_db. For each creep of colors_db the saved map is looked
// up under the id as a whole number (from the local file) or as text (from the back end), taking
// the other form when that one is absent, and only while the saved map holds at least as many
// creeps as that id. Every saved colour record of that creep replaces the state of the same colour.
// Creeps and colours the document lacks, colours the catalogue does not know and records of the
// wrong shape leave colors_db as it was.
void load_chroma_map(ChromaMap& colors_db, const engine::Variant& saved, bool from_local_file);

// Another player's states for one creep (text keys allowed); entries of the wrong shape are skipped.
CreepChromaStates chroma_states_from_variant(const engine::Variant& creep_states);

}  // namespace game
