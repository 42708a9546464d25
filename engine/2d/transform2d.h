#pragma once
// A 2D affine transform: the images of the x and y unit vectors, and where the origin goes.

#include <cmath>

#include "engine/core/math.h"

namespace engine {

struct Transform2D {
  Vector2 x{1, 0};
  Vector2 y{0, 1};
  Vector2 origin;

  // Scale first, then rotate (radians, clockwise on screen as y grows downward), then move.
  static Transform2D from(Vector2 position, double rotation, Vector2 scale) {
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};  // most nodes: no trigonometry
    double c = std::cos(rotation), s = std::sin(rotation);
    return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
  }

  Vector2 basis_xform(Vector2 v) const { return x * v.x + y * v.y; }
  Vector2 xform(Vector2 p) const { return basis_xform(p) + origin; }
  Transform2D operator*(const Transform2D& o) const { return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)}; }

  double rotation() const { return std::atan2(x.y, x.x); }
  Vector2 scale() const {
    if (x.y == 0 && y.x == 0) return {std::abs(x.x), x.x * y.y < 0 ? -std::abs(y.y) : std::abs(y.y)};
    double det = x.x * y.y - x.y * y.x;
    return {x.length(), det < 0 ? -y.length() : y.length()};
  }
  Transform2D affine_inverse() const {
    double det = x.x * y.y - x.y * y.x;
    if (det == 0) return {{0, 0}, {0, 0}, {}};
    Transform2D inv{{y.y / det, -x.y / det}, {-y.x / det, x.x / det}, {}};
    inv.origin = inv.basis_xform(origin) * -1;
    return inv;
  }
};

}  // namespace engine
