#pragma once
// The engine's test of two moving circles, to the last bit, for the bare loops.

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine::battle_script {

// Whether two circles, where the step left them after moving by `ma` and `mb`, overlapped at any
// moment of it.
inline bool circles_met(Vector2 pa, Vector2 ma, double ra, Vector2 pb, Vector2 mb, double rb) {
  const Vector2 d = pa - pb;
  const Vector2 rel = ma - mb;
  const double reach = ra + rb;
  if (d.x * d.x + d.y * d.y < reach * reach) return true;
  // Farther apart on one axis than the reach and the way moved along it, with a pixel to spare for
  // rounding: apart all along the way.
  if (std::abs(d.x) >= reach + std::abs(rel.x) + 1 || std::abs(d.y) >= reach + std::abs(rel.y) + 1) return false;
  if (rel == Vector2{}) return false;
  const double apart = reach + std::sqrt(rel.x * rel.x + rel.y * rel.y);
  if (d.x * d.x + d.y * d.y >= apart * apart) return false;
  const Vector2 from = d - rel;
  const double dd = rel.x * rel.x + rel.y * rel.y;
  const double t = std::clamp(-(from.x * rel.x + from.y * rel.y) / dd, 0.0, 1.0);
  const Vector2 nearest = from + rel * t;
  return nearest.x * nearest.x + nearest.y * nearest.y < reach * reach;
}

}  // namespace engine::battle_script
