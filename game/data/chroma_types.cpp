/*
 * Turns a creep's colour states into the colour to show, and palette text into an engine colour;
 * an empty optional means there is no result.
 */
#include "game/data/chroma_types.h"

#include <charconv>

namespace game {

std::optional<std::int64_t> shown_color(const CreepChromaStates& states) {
  std::optional<std::int64_t> shown;
  for (const auto& [color, state] : states)
    if (state.selected && state.own) shown = color;
  return shown;
}

std::optional<engine::Color> palette_color(std::string_view hex) {
  if (hex.size() != 6) return std::nullopt;
  unsigned value = 0;
  for (char c : hex) {
    const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit) return std::nullopt;
  }
  std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  // The casts keep the low eight bits, so for "50bd6f" the shift by 8 leaves 0x50bd and green
  // becomes 0xbd.
  return engine::Color::rgb8(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                             static_cast<std::uint8_t>(value));
}

}  // namespace game
