#include "engine/2d/path2d.h"

#include <algorithm>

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
  for (Node* child : children())
    if (auto* follower = dynamic_cast<PathFollow2D*>(child)) follower->set_offset(follower->offset());
}

std::size_t Path2D::segment_at(double offset) const {
  // The segment [i, i+1] whose span holds the offset.
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), offset);
  std::size_t end = std::clamp<std::size_t>(it - lengths_.begin(), 1, points_.size() - 1);
  return end - 1;
}

Vector2 Path2D::sample(double offset) const {
  if (points_.empty()) return {};
  if (points_.size() == 1) return points_.front();
  offset = std::clamp(offset, 0.0, length());
  std::size_t i = segment_at(offset);
  double span = lengths_[i + 1] - lengths_[i];
  double f = span > 0 ? (offset - lengths_[i]) / span : 0;
  return points_[i] + (points_[i + 1] - points_[i]) * f;
}

Vector2 Path2D::direction(double offset) const {
  if (points_.size() < 2) return {};
  offset = std::clamp(offset, 0.0, length());
  // Zero-length segments carry no direction; look ahead to the next real one, else behind.
  for (std::size_t i = segment_at(offset); i + 1 < points_.size(); ++i)
    if (Vector2 d = (points_[i + 1] - points_[i]).normalized(); d != Vector2{}) return d;
  for (std::size_t i = segment_at(offset); i-- > 0;)
    if (Vector2 d = (points_[i + 1] - points_[i]).normalized(); d != Vector2{}) return d;
  return {};
}

}  // namespace engine
