/*
 * Turns catalogue palettes into the numbered "from_" and "to_" parameters of a swap material.
 * Applying a colour writes only the pairs its palette covers, so a caller that changes from a
 * longer palette to a shorter one has to call reset_color_swap() first, or the old upper pairs
 * remain.
 */
#include "game/colours/colour_swap.h"

#include "game/data/chroma_catalogue.h"

namespace game {

namespace {

// Pair 1 gives "from_1" or "to_1"; the numbers start at 1 while palette slots start at 0, hence
// the `slot + 1` below.
std::string pair_name(const char* side, std::size_t pair) { return side + std::to_string(pair); }

}  // namespace

bool apply_color_swap(engine::ColorSwapParams& params, std::int64_t creep_id, std::int64_t color_id) {
  const ChromaCatalogue& catalogue = chroma_catalogue();
  auto base = catalogue.base_color.find(creep_id);
  auto colors = catalogue.colors.find(creep_id);
  if (base == catalogue.base_color.end() || colors == catalogue.colors.end()) return false;
  auto color = colors->second.find(color_id);
  if (color == colors->second.end() || !color->second.alter_color) return false;
  const ChromaPalette& from = *base->second;
  const ChromaPalette& to = *color->second.alter_color;
  // Stops at the shorter palette: with 5 base slots and 3 of the colour's own, pairs 1 to 3 are
  // set.
  for (std::size_t slot = 0; slot < to.size() && slot < from.size(); ++slot) {
    auto from_color = palette_color(from[slot]);
    auto to_color = palette_color(to[slot]);
    // Both texts must be readable before either side is written, so a pair is never left half
    // changed. The result is still true when slots are skipped.
    if (!from_color || !to_color) continue;
    params.set(pair_name("from_", slot + 1), *from_color);
    params.set(pair_name("to_", slot + 1), *to_color);
  }
  return true;
}

void reset_color_swap(engine::ColorSwapParams& params) {
  for (std::size_t pair = 1; pair <= engine::ColorSwapParams::kPairs; ++pair) {
    params.set(pair_name("from_", pair), kNeutralSwapColor);
    params.set(pair_name("to_", pair), kNeutralSwapColor);
  }
}

bool apply_shown_color(engine::ColorSwapParams& params, std::int64_t creep_id, const CreepChromaStates& states) {
  std::optional<std::int64_t> shown = shown_color(states);
  // With no shown colour the && stops before the swap, so `params` is not touched.
  return shown && apply_color_swap(params, creep_id, *shown);
}

}  // namespace game
