#include "engine/2d/node2d.h"

#include "engine/2d/canvas_parent.h"

namespace engine {

namespace {

// The nearest ancestor that places 2D nodes: a Node2D or a CanvasParent. Plain nodes are passed over.
struct Placer {
  const Node2D* node2d = nullptr;
  const CanvasParent* canvas = nullptr;
};

Placer placer_above(const Node* n) {
  for (const Node* p = n->parent(); p; p = p->parent()) {
    if (auto* n2d = dynamic_cast<const Node2D*>(p)) return {n2d, nullptr};
    if (auto* canvas = dynamic_cast<const CanvasParent*>(p)) return {nullptr, canvas};
  }
  return {};
}

}  // namespace

bool Node2D::is_visible_in_tree() const {
  const Node2D* n = this;
  while (n) {
    if (!n->visible) return false;
    Placer above = placer_above(n);
    if (above.canvas) return above.canvas->canvas_visible_in_tree();
    n = above.node2d;
  }
  return true;
}

Transform2D Node2D::parent_transform() const {
  Placer above = placer_above(this);
  if (above.node2d) return above.node2d->global_transform();
  if (above.canvas) return Transform2D{{1, 0}, {0, 1}, above.canvas->canvas_origin()};
  return Transform2D{};
}

Transform2D Node2D::global_transform() const { return parent_transform() * transform(); }

void Node2D::set_global_position(Vector2 global) { position = parent_transform().affine_inverse().xform(global); }

}  // namespace engine
