/*
 * Keeps a polyline with two tables that set_points derives from it: the running distance to each
 * point and the heading of each segment. Lookups clamp the offset to the path, find its segment
 * through the distances, then interpolate or read the heading. A caller's segment index is updated
 * by the lookup, so heading() can follow sample() without searching again.
 */
#include "engine/2d/path2d.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/path_follow2d.h"

namespace engine {

Path2D::Path2D(std::string name, std::vector<Vector2> points) : Node2D(std::move(name)) {
  set_points(std::move(points));
}

void Path2D::set_points(std::vector<Vector2> points) {
  points_ = std::move(points);
  lengths_.clear();
  double total = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += points_[i - 1].distance_to(points_[i]);
    lengths_.push_back(total);
  }
  headings_.clear();
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vector2 d = direction_from(i);
    headings_.push_back({d, d == Vector2{} ? 0 : std::atan2(d.y, d.x)});
  }
  // Comes last because set_offset samples the new tables; it also fits each follower's old offset
  // to the new length.
  for (Node* child : children())
    if (auto* follower = dynamic_cast<PathFollow2D*>(child)) follower->set_offset(follower->offset());
}

std::size_t Path2D::segment_at(double offset) const {
  // The segment [i, i+1] whose span holds the offset: the last one that starts at or before it.
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), offset);
  // With lengths 0, 10, 30, offset 10 lands on index 2 and so on segment 1. Offset 30 lands past
  // the end and is clamped back to segment 1. There must be at least two points.
  std::size_t end = std::clamp<std::size_t>(it - lengths_.begin(), 1, points_.size() - 1);
  return end - 1;
}

std::size_t Path2D::segment_from(double offset, std::size_t& segment) const {
  // The walker is on its segment or the next one nearly always; from farther it searches.
  const std::size_t last = points_.size() - 2;
  // The index may date from a longer polyline, so it is limited before use.
  const std::size_t from = std::min(segment, last);
  for (std::size_t i = from; i <= std::min(from + 1, last) && lengths_[i] <= offset; ++i)
    if (i == last || lengths_[i + 1] > offset) return segment = i;
  // Reached when the offset lies behind the remembered segment or beyond the next one, as when a
  // looping walker wraps to the start of a long path.
  return segment = segment_at(offset);
}

Vector2 Path2D::point_on(std::size_t i, double offset) const {
  double span = lengths_[i + 1] - lengths_[i];
  // Two equal points in a row give a span of 0, which must not be divided by; the segment's first
  // point is used.
  double f = span > 0 ? (offset - lengths_[i]) / span : 0;
  return points_[i] + (points_[i + 1] - points_[i]) * f;
}

Vector2 Path2D::sample(double offset) const {
  std::size_t segment = 0;
  return sample(offset, segment);
}

Vector2 Path2D::sample(double offset, std::size_t& segment) const {
  if (points_.empty()) return {};
  if (points_.size() == 1) return points_.front();
  offset = std::clamp(offset, 0.0, length());
  return point_on(segment_from(offset, segment), offset);
}

Vector2 Path2D::direction(double offset) const {
  std::size_t segment = 0;
  return direction(offset, segment);
}

Vector2 Path2D::direction(double offset, std::size_t& segment) const {
  if (points_.size() < 2) return {};
  offset = std::clamp(offset, 0.0, length());
  return headings_[segment_from(offset, segment)].direction;
}

const Path2D::Heading& Path2D::heading(std::size_t segment) const {
  // Static because the result is returned by reference and must outlive the call.
  static const Heading none;
  return headings_.empty() ? none : headings_[std::min(segment, headings_.size() - 1)];
}

Vector2 Path2D::direction_from(std::size_t segment) const {
  // Zero-length segments carry no direction; look ahead to the next real one, else behind.
  for (std::size_t i = segment; i + 1 < points_.size(); ++i)
    if (Vector2 d = (points_[i + 1] - points_[i]).normalized(); d != Vector2{}) return d;
  for (std::size_t i = segment; i-- > 0;)
    if (Vector2 d = (points_[i + 1] - points_[i]).normalized(); d != Vector2{}) return d;
  return {};
}

}  // namespace engine
