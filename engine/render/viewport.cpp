/*
 * Takes the smaller of the two axis ratios as the scale, so the whole viewport shows, and inverts
 * that mapping for points.
 */
#include "engine/render/viewport.h"

#include <algorithm>

namespace engine {

Letterbox fit_viewport(Vector2 logical, Vector2 window) {
  if (logical.x <= 0 || logical.y <= 0 || window.x <= 0 || window.y <= 0) return {{}, 0};
  double scale = std::min(window.x / logical.x, window.y / logical.y);
  Vector2 size = logical * scale;
  return {{(window - size) / 2, size}, scale};
}

Vector2 window_to_logical(const Letterbox& box, Vector2 window_point) {
  // Scale 0 comes from an empty size and cannot be divided by.
  if (box.scale <= 0) return window_point;
  return (window_point - box.area.position) / box.scale;
}

}  // namespace engine
