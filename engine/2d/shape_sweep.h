#pragma once
// Whether two shapes that each moved in a straight line during one physics step met at any moment of
// it, so that a fast area cannot pass through another between two checks.

#include "engine/2d/collision_shape2d.h"

namespace engine {

// `a` and `b` are the shapes where the step left them; `moved_a` and `moved_b` how far each moved in it.
// Without relative movement this is the plain overlap test.
bool shapes_met(const WorldShape& a, Vector2 moved_a, const WorldShape& b, Vector2 moved_b);

}  // namespace engine
