#include "engine/2d/node2d.h"

#include "engine/2d/canvas_parent.h"

namespace engine {

Node2D::Placer Node2D::placer() const {
  if (placer_cached_) return placer_in_tree_;
  for (const Node* p = parent(); p; p = p->parent()) {
    if (auto* n2d = dynamic_cast<const Node2D*>(p)) return {n2d, nullptr};
    if (auto* canvas = dynamic_cast<const CanvasParent*>(p)) return {nullptr, canvas};
  }
  return {};
}

void Node2D::engine_entered_tree() {
  placer_in_tree_ = placer();
  placer_cached_ = true;
}

void Node2D::engine_exiting_tree() {
  placer_cached_ = false;
  placer_in_tree_ = {};
}

bool Node2D::is_visible_in_tree() const {
  const Node2D* n = this;
  while (n) {
    if (!n->visible) return false;
    Placer above = n->placer();
    if (above.canvas) return above.canvas->canvas_visible_in_tree();
    n = above.node2d;
  }
  return true;
}

Transform2D Node2D::parent_transform() const {
  Placer above = placer();
  if (above.node2d) return above.node2d->global_transform();
  if (above.canvas) return Transform2D{{1, 0}, {0, 1}, above.canvas->canvas_origin()};
  return Transform2D{};
}

Transform2D Node2D::global_transform() const {
  Transform2D placed = parent_transform();
  if (rotation == 0 && scale == Vector2{1, 1}) {  // most nodes only move: no basis to compose
    placed.origin = placed.xform(position);
    return placed;
  }
  return placed * transform();
}

void Node2D::set_global_position(Vector2 global) { position = parent_transform().affine_inverse().xform(global); }

}  // namespace engine
