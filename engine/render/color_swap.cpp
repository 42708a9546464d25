#include "engine/render/color_swap.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
bool same_rgb(Rgba8 a, Rgba8 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
}  // namespace

void ColorSwap::add(int slot, const Color& from, const Color& to) {
  if (from.r == to.r && from.g == to.g && from.b == to.b) return;  // the usual case, without rounding
  Rgba8 f = to_rgba8(from), t = to_rgba8(to);
  if (same_rgb(f, t)) return;
  SwapRule rule{slot, f, t};
  auto at = std::find_if(rules_.begin(), rules_.end(), [&](const SwapRule& r) { return r.slot >= slot; });
  if (at != rules_.end() && at->slot == slot)
    *at = rule;
  else
    rules_.insert(at, rule);
  key_.clear();
  char part[32];
  for (const SwapRule& r : rules_) {
    std::snprintf(part, sizeof part, "%d:%02x%02x%02x>%02x%02x%02x;", r.slot, r.from.r, r.from.g, r.from.b,
                  r.to.r, r.to.g, r.to.b);
    key_ += part;
  }
}

Rgba8 ColorSwap::apply(Rgba8 pixel) const {
  for (const SwapRule& r : rules_)
    if (same_rgb(pixel, r.from)) return {r.to.r, r.to.g, r.to.b, pixel.a};
  return pixel;
}

void ColorSwap::apply(Image& image) const {
  if (empty()) return;
  for (Rgba8& p : image.pixels()) p = apply(p);
}

}  // namespace engine
