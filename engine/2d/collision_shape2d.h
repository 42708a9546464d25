#pragma once
// The shape of its parent Area2D: a circle or an axis-aligned rectangle centred on the node.

#include "engine/2d/node2d.h"

namespace engine {

class Area2D;

class CollisionShape2D : public Node2D {
 public:
  enum class Kind { Circle, Rectangle };

  CollisionShape2D() : Node2D("CollisionShape2D") {}
  explicit CollisionShape2D(std::string name) : Node2D(std::move(name)) {}

  static std::unique_ptr<CollisionShape2D> circle(double radius);
  static std::unique_ptr<CollisionShape2D> rectangle(Vector2 size);

  Kind kind = Kind::Circle;
  double radius = 10;
  Vector2 size{20, 20};
  bool disabled = false;

 protected:
  // A shape counts for the Area2D it is a direct child of, while both are in the tree.
  void engine_entered_tree() override;
  void engine_exiting_tree() override;

 private:
  Area2D* area_ = nullptr;
};

// A shape placed in the world, for overlap tests. Rotation is not applied to rectangles.
struct WorldShape {
  CollisionShape2D::Kind kind = CollisionShape2D::Kind::Circle;
  Vector2 center;
  double radius = 0;
  Vector2 half_size;

  // `parent_global` is the global transform of the shape's parent (its area).
  static WorldShape of(const CollisionShape2D& shape, const Transform2D& parent_global);
  // Inline for the sweep, where most pairs are two circles.
  bool overlaps(const WorldShape& other) const {
    if (kind != CollisionShape2D::Kind::Circle || other.kind != CollisionShape2D::Kind::Circle)
      return overlaps_unlike(other);
    const Vector2 d = center - other.center;
    const double reach = radius + other.radius;
    return d.x * d.x + d.y * d.y < reach * reach;
  }
  Rect2 bounds() const;

 private:
  bool overlaps_unlike(const WorldShape& other) const;  // any pair but two circles
};

}  // namespace engine
