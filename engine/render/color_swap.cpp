#include "engine/render/color_swap.h"

#include <algorithm>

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
}

void ColorSwap::append_key(std::string& out) const {
  // A sprite's swap is made afresh every frame, so the key is built only when a cache asks for it.
  for (const SwapRule& r : rules_) {
    out.append(reinterpret_cast<const char*>(&r.slot), sizeof r.slot);
    const unsigned char colours[] = {r.from.r, r.from.g, r.from.b, r.to.r, r.to.g, r.to.b};
    out.append(reinterpret_cast<const char*>(colours), sizeof colours);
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
