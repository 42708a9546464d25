#pragma once
// Fitting the fixed logical viewport into a window of any size, and mapping window points back.

#include "engine/core/math.h"

namespace engine {

// Where the logical viewport lands in a window: scaled uniformly, centred, bars on the sides left over.
struct Letterbox {
  Rect2 area;        // in window pixels
  double scale = 1;  // window pixels per logical pixel
};

Letterbox fit_viewport(Vector2 logical, Vector2 window);

// A window point (pixels) in logical coordinates; points on the bars map outside the viewport.
Vector2 window_to_logical(const Letterbox& box, Vector2 window_point);

}  // namespace engine
