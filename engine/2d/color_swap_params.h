#pragma once
// The colour-swap parameters of a sprite's material: pairs 1 to 21, each shown as "from_i" -> "to_i".
// Pairs are identical (white to white) until set, and an identical pair changes nothing.

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct ColorSwapPair {
  Color from;
  Color to;
};

class ColorSwapParams {
 public:
  static constexpr int kPairs = 21;

  // Names are "from_1".."from_21" and "to_1".."to_21"; any other name is refused (false).
  bool set(std::string_view name, Color color);
  std::optional<Color> get(std::string_view name) const;
  // Index 0 holds pair 1.
  const std::array<ColorSwapPair, kPairs>& pairs() const { return pairs_; }
  void reset() { pairs_ = {}; }

 private:
  std::array<ColorSwapPair, kPairs> pairs_{};
};

}  // namespace engine
