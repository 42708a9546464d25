#include "engine/2d/node2d.h"

namespace engine {

namespace {
const Node2D* next_node2d_above(const Node* n) {
  for (Node* p = n->parent(); p; p = p->parent())
    if (auto* n2d = dynamic_cast<const Node2D*>(p)) return n2d;
  return nullptr;
}
}  // namespace

bool Node2D::is_visible_in_tree() const {
  for (const Node2D* n = this; n; n = next_node2d_above(n))
    if (!n->visible) return false;
  return true;
}

Transform2D Node2D::parent_transform() const {
  const Node2D* above = next_node2d_above(this);
  return above ? above->global_transform() : Transform2D{};
}

Transform2D Node2D::global_transform() const { return parent_transform() * transform(); }

void Node2D::set_global_position(Vector2 global) { position = parent_transform().affine_inverse().xform(global); }

}  // namespace engine
