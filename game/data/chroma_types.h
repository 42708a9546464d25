#pragma once
// Creep colours: palettes, the catalogue's colours and the player's colour state.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game {

// Sprite colours by slot: element n − 1 is slot n (1 to K). Each colour is six lower-case hex
// digits, red, green, blue, without "#".
using ChromaPalette = std::vector<std::string>;

// One colour of one creep. Colour 1 is "Default" with the creep's base palette itself; colour n
// is "COLORNAME" with the creep's alternate palette n − 1.
struct ChromaColor {
  std::string name;
  const ChromaPalette* alter_color = nullptr;  // lives in the catalogue for the whole run
};

// Creep id -> colour id -> colour.
using ChromaColors = std::map<std::int64_t, std::map<std::int64_t, ChromaColor>>;

struct ChromaState {
  bool selected = false;
  bool own = false;

  bool operator==(const ChromaState&) const = default;
};

// Colour id -> state, for one creep.
using CreepChromaStates = std::map<std::int64_t, ChromaState>;
// Creep id -> colour id -> state: the player's colour state (`colors_db`).
using ChromaMap = std::map<std::int64_t, CreepChromaStates>;

// The colour a creep shows: the last colour, in key order, that is both selected and owned.
std::optional<std::int64_t> shown_color(const CreepChromaStates& states);

// A palette text ("50bd6f") as an opaque colour; none for anything but six hex digits.
std::optional<engine::Color> palette_color(std::string_view hex);

}  // namespace game
