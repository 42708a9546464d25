/*
 * Works on the chroma data and colour states it is given and holds no state of its own. Rows
 * combine two sources: the player's state says which colours exist and their marks, the colour
 * parameters supply the palettes. Trying moves only the selection, buying also sets ownership, and
 * keep_owned_selection() cleans up after colours that were only tried.
 */
#include "game/colours/colour_picker_rules.h"

#include <algorithm>

#include "game/data/chromas_data.h"
#include "game/state/global.h"

namespace game {

namespace {

// Null for an unknown creep or colour, and also when the colour has no palette set.
const ChromaPalette* palette_of(const ChromasData& chromas, std::int64_t creep_id, std::int64_t colour_id) {
  const ChromaColors& colours = chromas.get_colors_params();
  auto creep = colours.find(creep_id);
  if (creep == colours.end()) return nullptr;
  auto colour = creep->second.find(colour_id);
  return colour == creep->second.end() ? nullptr : colour->second.alter_color;
}

}  // namespace

std::vector<ColourRow> colour_rows(const ChromasData& chromas, std::int64_t creep_id) {
  std::vector<ColourRow> rows;
  auto states = chromas.get_data().find(creep_id);
  if (states == chromas.get_data().end()) return rows;
  for (const auto& [colour_id, colour_state] : states->second) {
    ColourRow row{colour_id, "", "", colour_state.selected, colour_state.own};
    // Without a palette the row is still listed, with both swatch texts left empty.
    if (const ChromaPalette* palette = palette_of(chromas, creep_id, colour_id); palette && !palette->empty()) {
      row.main = palette->front();
      // The max keeps the index from going below zero for a single-slot palette. Sizes 1 to 3 give
      // index 0, size 4 gives index 1 and size 7 gives index 2.
      row.second = (*palette)[std::max<std::size_t>(palette->size() / 2, 1) - 1];
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void try_colour(CreepChromaStates& states, std::int64_t colour_id) {
  // An unknown id would otherwise clear every selection and set none.
  if (!states.contains(colour_id)) return;
  for (auto& [id, colour_state] : states) colour_state.selected = id == colour_id;
}

bool buy_colour(Global& state, CreepChromaStates& states, std::int64_t colour_id) {
  auto colour = states.find(colour_id);
  if (colour == states.end() || colour->second.own || state.get_gems() < kColourPrice) return false;
  state.spend_player_gems(kColourPrice);
  // Only values in the map change here, so the iterator `colour` stays valid for the line after.
  try_colour(states, colour_id);
  colour->second.own = true;
  return true;
}

void keep_owned_selection(CreepChromaStates& states, std::optional<std::int64_t> fallback) {
  bool tried_only = std::any_of(states.begin(), states.end(),
                                [](const auto& entry) { return entry.second.selected && !entry.second.own; });
  // With an owned selection, or none at all, nothing is touched.
  if (!tried_only) return;
  // The fallback must itself be owned; otherwise all colours end up unselected.
  for (auto& [id, colour_state] : states) colour_state.selected = fallback && id == *fallback && colour_state.own;
}

}  // namespace game
