#include "engine/2d/shape_sweep.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The segment from `from` to `from + d` against the open box |x| < half.x, |y| < half.y (slab test).
bool segment_meets_box(Vector2 from, Vector2 d, Vector2 half) {
  double enter = 0, leave = 1;
  const double start[2] = {from.x, from.y}, step[2] = {d.x, d.y}, extent[2] = {half.x, half.y};
  for (int k = 0; k < 2; ++k) {
    if (step[k] == 0) {
      if (std::abs(start[k]) >= extent[k]) return false;
      continue;
    }
    double a = (-extent[k] - start[k]) / step[k], b = (extent[k] - start[k]) / step[k];
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter >= leave) return false;
  }
  return true;
}

// The segment against the open disc of `radius` around `center`.
bool segment_meets_disc(Vector2 from, Vector2 d, Vector2 center, double radius) {
  Vector2 f = from - center;
  double dd = d.x * d.x + d.y * d.y;
  double t = dd > 0 ? std::clamp(-(f.x * d.x + f.y * d.y) / dd, 0.0, 1.0) : 0;
  Vector2 nearest = f + d * t;
  return nearest.x * nearest.x + nearest.y * nearest.y < radius * radius;
}

// The segment against a box of `half` grown by `radius` on every side, with rounded corners: the
// places a circle's centre can be while it overlaps the box.
bool segment_meets_rounded_box(Vector2 from, Vector2 d, Vector2 half, double radius) {
  if (segment_meets_box(from, d, {half.x + radius, half.y}) || segment_meets_box(from, d, {half.x, half.y + radius}))
    return true;
  for (Vector2 corner : {Vector2{half.x, half.y}, Vector2{-half.x, half.y}, Vector2{half.x, -half.y},
                         Vector2{-half.x, -half.y}})
    if (segment_meets_disc(from, d, corner, radius)) return true;
  return false;
}

}  // namespace

bool shapes_met(const WorldShape& a, Vector2 moved_a, const WorldShape& b, Vector2 moved_b) {
  const Vector2 moved = moved_a - moved_b;
  if (moved == Vector2{}) return a.overlaps(b);
  // Seen from b, a's centre travelled from `from` by `moved`; every region below is symmetric about
  // b's centre, so the same holds with the roles swapped.
  const Vector2 from = a.center - b.center - moved;
  using K = CollisionShape2D::Kind;
  if (a.kind == K::Circle && b.kind == K::Circle) return segment_meets_disc(from, moved, {}, a.radius + b.radius);
  if (a.kind == K::Circle) return segment_meets_rounded_box(from, moved, b.half_size, a.radius);
  if (b.kind == K::Circle) return segment_meets_rounded_box(from, moved, a.half_size, b.radius);
  return segment_meets_box(from, moved, a.half_size + b.half_size);
}

}  // namespace engine
