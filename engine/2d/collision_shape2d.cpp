/*
 * Registers shapes with the area directly above them and turns them into world-space circles and
 * boxes for overlap tests. WorldShape::of takes a snapshot, so its result goes stale once the node
 * or an ancestor moves. The tests use strict comparisons: shapes that merely touch do not overlap.
 */
#include "engine/2d/collision_shape2d.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/area2d.h"

namespace engine {

std::unique_ptr<CollisionShape2D> CollisionShape2D::circle(double radius) {
  auto shape = std::make_unique<CollisionShape2D>();
  shape->kind = Kind::Circle;
  shape->radius = radius;
  return shape;
}

std::unique_ptr<CollisionShape2D> CollisionShape2D::rectangle(Vector2 size) {
  auto shape = std::make_unique<CollisionShape2D>();
  shape->kind = Kind::Rectangle;
  shape->size = size;
  return shape;
}

void CollisionShape2D::engine_entered_tree() {
  Node2D::engine_entered_tree();
  area_ = dynamic_cast<Area2D*>(parent());
  if (area_) area_->shapes_.push_back(this);
}

void CollisionShape2D::engine_exiting_tree() {
  // Uses the area kept on entry, so the shape leaves the same list it joined.
  if (area_) std::erase(area_->shapes_, this);
  area_ = nullptr;
  Node2D::engine_exiting_tree();
}

WorldShape WorldShape::of(const CollisionShape2D& shape, const Transform2D& parent_global) {
  const bool untransformed = shape.position == Vector2{} && shape.rotation == 0 && shape.scale == Vector2{1, 1};
  Transform2D t = untransformed ? parent_global : parent_global * shape.transform();
  Vector2 s = t.scale();
  WorldShape out;
  out.kind = shape.kind;
  out.center = t.origin;
  // A circle stays a circle under uneven scale by taking the larger factor: radius 10 with factors
  // 2 and 3 becomes 30.
  out.radius = shape.radius * std::max(std::abs(s.x), std::abs(s.y));
  out.half_size = {shape.size.x * std::abs(s.x) / 2, shape.size.y * std::abs(s.y) / 2};
  return out;
}

Rect2 WorldShape::bounds() const {
  Vector2 half = kind == CollisionShape2D::Kind::Circle ? Vector2{radius, radius} : half_size;
  return {center - half, half * 2};
}

namespace {

bool circle_meets_box(Vector2 c, double r, Vector2 box_center, Vector2 half) {
  // Clamping the circle's centre into the box gives the box's nearest point, or the centre itself
  // when it lies inside. For a box of half size (10, 10) at the origin and a circle at (15, 0),
  // that is (10, 0), 5 away: radius 5 misses, radius 6 meets.
  Vector2 nearest{std::clamp(c.x, box_center.x - half.x, box_center.x + half.x),
                  std::clamp(c.y, box_center.y - half.y, box_center.y + half.y)};
  Vector2 d = c - nearest;
  return d.x * d.x + d.y * d.y < r * r;
}

}  // namespace

bool WorldShape::overlaps_unlike(const WorldShape& o) const {
  using K = CollisionShape2D::Kind;
  if (kind == K::Circle) return circle_meets_box(center, radius, o.center, o.half_size);
  if (o.kind == K::Circle) return circle_meets_box(o.center, o.radius, center, half_size);
  return std::abs(center.x - o.center.x) < half_size.x + o.half_size.x &&
         std::abs(center.y - o.center.y) < half_size.y + o.half_size.y;
}

}  // namespace engine
