#pragma once
// A node placed in the 2D world: position, rotation and scale relative to the Node2D (or CanvasParent)
// above it, draw order, visibility and tint.

#include <cstdint>
#include <optional>

#include "engine/2d/transform2d.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace engine {

class CanvasParent;

class Node2D : public Node {
 public:
  Node2D() : Node("Node2D") {}
  explicit Node2D(std::string name) : Node(std::move(name)) {}

  Vector2 position;
  double rotation = 0;  // radians
  Vector2 scale{1, 1};
  int z_index = 0;  // added to the parent's
  std::optional<int> canvas_layer;  // the layer this subtree draws in (draw_order.h); unset: the parent's
  bool visible = true;
  Color modulate;  // multiplies the parent's

  void show() { visible = true; }
  void hide() { visible = false; }
  // Visible itself and every Node2D above it, up to a CanvasParent that then decides; plain nodes in
  // between are passed over.
  bool is_visible_in_tree() const;

  Transform2D transform() const { return Transform2D::from(position, rotation, scale); }
  // Composed through the Node2D ancestors, starting from the origin of a CanvasParent above them.
  Transform2D global_transform() const;
  Vector2 global_position() const { return global_transform().origin; }
  void set_global_position(Vector2 global);
  double global_rotation() const { return global_transform().rotation(); }
  Vector2 to_global(Vector2 local) const { return global_transform().xform(local); }
  Vector2 to_local(Vector2 global) const { return global_transform().affine_inverse().xform(global); }

  // A stretch of work in which no node moves, such as the overlap check placing its areas: within one,
  // each node's global transform is composed once, and the nodes below it reuse it.
  class PlacingPass {
   public:
    PlacingPass();
    std::uint64_t id() const { return id_; }

   private:
    std::uint64_t id_;
  };
  const Transform2D& global_transform(const PlacingPass& pass) const;

 protected:
  // The global transform this node's own is placed in: global_position() is its xform(position).
  Transform2D parent_transform() const;
  // Subclasses that override these call them first.
  void engine_entered_tree() override;
  void engine_exiting_tree() override;

 private:
  // The nearest ancestor that places this node: a Node2D or a CanvasParent; plain nodes are passed over.
  struct Placer {
    const Node2D* node2d = nullptr;
    const CanvasParent* canvas = nullptr;
  };
  Placer placer() const;
  // The global transform composed through the ancestors; within a pass, from the nearest one placed
  // in it, and every node composed on the way is kept as placed in it.
  Transform2D composed(const PlacingPass* pass) const;

  // Looked up once while in the tree: a node's ancestors only change by leaving the tree.
  Placer placer_in_tree_;
  bool placer_cached_ = false;
  // The global transform as composed in the pass `placed_in_`.
  mutable Transform2D placed_;
  mutable std::uint64_t placed_in_ = 0;
};

}  // namespace engine
