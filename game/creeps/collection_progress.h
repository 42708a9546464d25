#pragma once
// How much of the game's collection the player has, in whole per cent: items of each kind ever
// obtained, creeps owned, colours owned and bosses beaten, and their mean.

#include <cstdint>

#include "game/data/chroma_types.h"

namespace game {

class Global;

struct CollectionProgress {
  std::int64_t swords = 0, shields = 0, boots = 0, accessories = 0, cards = 0, colors = 0, bosses = 0;
  std::int64_t overall = 0;  // the seven figures' sum divided by 7, cut
};

// int(c / t × 100), the quotient a real, cut toward zero; 0 for an empty total.
std::int64_t progress_percent(std::int64_t owned, std::int64_t total);

CollectionProgress collection_progress(const Global& state, const ChromaMap& colors_db);

}  // namespace game
