/*
 * Turns an offset along the parent path into this node's position and, when `rotates` is set, its
 * rotation. The offset is fitted to the path first, and the segment found is kept to speed up the
 * next lookup.
 */
#include "engine/2d/path_follow2d.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/path2d.h"

namespace engine {

const Path2D* PathFollow2D::path() const {
  // The parent found on entry serves while in the tree; outside it the parent is looked up afresh.
  return is_inside_tree() ? path_in_tree_ : dynamic_cast<const Path2D*>(parent());
}

void PathFollow2D::engine_entered_tree() {
  Node2D::engine_entered_tree();
  path_in_tree_ = dynamic_cast<const Path2D*>(parent());
  set_offset(offset_);
}

void PathFollow2D::set_offset(double offset) {
  const Path2D* p = path();
  // Off a path the offset is kept as given, to be fitted once the node is on one.
  if (!p) {
    offset_ = std::max(0.0, offset);
    return;
  }
  const double length = p->length();
  if (loop && length > 0 && std::isfinite(offset)) {
    // fmod keeps the sign of the offset: on a path of length 100, 250 gives 50, while -30 stays
    // -30 and is then raised to 70. An offset of exactly 100 wraps to 0.
    offset_ = std::fmod(offset, length);
    if (offset_ < 0) offset_ += length;
  } else {
    offset_ = std::clamp(offset, 0.0, length);
  }
  position = p->sample(offset_, segment_);
  if (!rotates) return;
  // A path without length has no heading, so the node keeps its rotation.
  if (const Path2D::Heading& way = p->heading(segment_); way.direction != Vector2{}) rotation = way.angle;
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
  return p && !loop && offset_ >= p->length();
}

}  // namespace engine
