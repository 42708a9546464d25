#include "engine/2d/path_follow2d.h"

#include <algorithm>

#include "engine/2d/path2d.h"

namespace engine {

const Path2D* PathFollow2D::path() const {
  return is_inside_tree() ? path_in_tree_ : dynamic_cast<const Path2D*>(parent());
}

void PathFollow2D::engine_entered_tree() {
  path_in_tree_ = dynamic_cast<const Path2D*>(parent());
  set_offset(offset_);
}

void PathFollow2D::set_offset(double offset) {
  const Path2D* p = path();
  // Off a path the offset is kept as given, to be clamped once the node is on one.
  offset_ = p ? std::clamp(offset, 0.0, p->length()) : std::max(0.0, offset);
  if (!p) return;
  position = p->sample(offset_);
  if (!rotates) return;
  if (Vector2 d = p->direction(offset_); d != Vector2{}) rotation = std::atan2(d.y, d.x);
}

double PathFollow2D::progress_ratio() const {
  const Path2D* p = path();
  return p && p->length() > 0 ? offset_ / p->length() : 0;
}

void PathFollow2D::set_progress_ratio(double ratio) {
  const Path2D* p = path();
  set_offset(p ? ratio * p->length() : 0);
}

bool PathFollow2D::at_end() const {
  const Path2D* p = path();
  return p && offset_ >= p->length();
}

}  // namespace engine
