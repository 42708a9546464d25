#pragma once
// A polyline in the parent's coordinates that PathFollow2D children travel along.

#include <vector>

#include "engine/2d/node2d.h"

namespace engine {

class Path2D : public Node2D {
 public:
  Path2D() : Node2D("Path2D") {}
  explicit Path2D(std::string name, std::vector<Vector2> points = {});

  const std::vector<Vector2>& points() const { return points_; }
  // Replaces the polyline and moves every PathFollow2D child onto the new one.
  void set_points(std::vector<Vector2> points);
  double length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  // The point at `offset` pixels along the polyline (clamped to its ends).
  Vector2 sample(double offset) const;
  // The unit direction of travel at `offset`; zero for a path without length.
  Vector2 direction(double offset) const;
  // The same, for a walker that keeps the segment it is on in `segment`: finding it from there costs
  // a step or two instead of a search.
  Vector2 sample(double offset, std::size_t& segment) const;
  Vector2 direction(double offset, std::size_t& segment) const;
  // The way of travel on a segment as sample(offset, segment) left it: the unit direction and its
  // angle in radians, both zero for a path without length.
  struct Heading {
    Vector2 direction;
    double angle = 0;
  };
  const Heading& heading(std::size_t segment) const;

 private:
  std::size_t segment_at(double offset) const;
  std::size_t segment_from(double offset, std::size_t& segment) const;
  Vector2 point_on(std::size_t segment, double offset) const;
  Vector2 direction_from(std::size_t segment) const;

  std::vector<Vector2> points_;
  std::vector<double> lengths_;  // distance from the first point to each point
  std::vector<Heading> headings_;  // of each segment, worked out once for the walkers that turn
};

}  // namespace engine
