#pragma once
// The colour catalogue: 307 palettes (one base palette per creep and 262 alternates), held by
// name (prefix + "_base_color", prefix + "_alter_color_" + n), and the colours built from them.

#include <functional>
#include <map>
#include <string>

#include "game/data/chroma_types.h"

namespace game {

struct ChromaCatalogue {
  std::map<std::string, ChromaPalette, std::less<>> palettes;  // by palette name
  std::map<std::int64_t, const ChromaPalette*> base_color;     // creep id -> base palette
  ChromaColors colors;
};

// Built once; fixed for the run.
const ChromaCatalogue& chroma_catalogue();

// The start state: colour 1 of every creep selected and owned, every other colour neither.
ChromaMap default_chroma_map();

}  // namespace game
