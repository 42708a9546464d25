#pragma once
// The colour picker's rules: its rows, trying a colour, buying it for gems, and what stays
// selected when the picker closes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/chroma_types.h"

namespace game {

class ChromasData;
class Global;

inline constexpr std::int64_t kColourPrice = 210;  // gems, every colour of every creep

struct ColourRow {
  std::int64_t id = 0;  // the colour id, from 1
  std::string main;     // slot 1 of the colour's palette
  std::string second;   // slot ⌊K / 2⌋ of it (slot 1 for palettes shorter than 4)
  bool selected = false;
  bool owned = false;
};

// One row per colour of the creep in the player's state, in key order.
std::vector<ColourRow> colour_rows(const ChromasData& chromas, std::int64_t creep_id);

// Selects this colour alone; no colour's owned mark changes.
void try_colour(CreepChromaStates& states, std::int64_t colour_id);

// Spends the price and makes the colour owned and the only selected one; false (nothing changes)
// with fewer gems than the price, an unknown colour or one already owned.
bool buy_colour(Global& state, CreepChromaStates& states, std::int64_t colour_id);

// A colour only tried is not kept: when the selected colour is not owned, the owned selection
// `fallback` (the one the creep showed before) is selected again, or else nothing is.
void keep_owned_selection(CreepChromaStates& states, std::optional<std::int64_t> fallback);

}  // namespace game
