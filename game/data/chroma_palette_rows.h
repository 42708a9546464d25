#pragma once
// The colour catalogue's raw rows, read only by the catalogue builder.

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

struct ChromaCreepRow {
  std::int64_t creep;
  std::string_view prefix;  // names the creep's palettes
};

struct ChromaPaletteRow {
  std::string_view name;
  std::string_view colors;  // slot colours in slot order, separated by single spaces
};

std::span<const ChromaCreepRow> chroma_creep_rows();
std::span<const ChromaPaletteRow> chroma_palette_rows();

}  // namespace game
