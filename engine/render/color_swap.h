#pragma once
// The colour swap of a sprite as the renderer applies it: every pixel of colour from_i is shown in
// colour to_i. Pairs whose two colours are equal change nothing and are dropped.

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

struct SwapRule {
  int slot = 0;  // pair number, 1-based
  Rgba8 from;
  Rgba8 to;
};

class ColorSwap {
 public:
  void add(int slot, const Color& from, const Color& to);

  bool empty() const { return rules_.empty(); }
  std::span<const SwapRule> rules() const { return rules_; }
  // The pixel in its swapped colour: colours compare on red, green and blue; the pixel keeps its
  // alpha. When several pairs share a from colour, the lowest pair number wins.
  Rgba8 apply(Rgba8 pixel) const;
  void apply(Image& image) const;
  // Appends bytes that identify the swap, for caches of swapped pictures (none when empty).
  void append_key(std::string& out) const;

 private:
  std::vector<SwapRule> rules_;
};

}  // namespace engine
