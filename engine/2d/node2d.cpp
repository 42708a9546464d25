#include "engine/2d/node2d.h"

#include <atomic>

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

namespace {

Transform2D placed_under(Transform2D parent, const Node2D& node) {
  if (node.rotation == 0 && node.scale == Vector2{1, 1}) {  // most nodes only move: no basis to compose
    parent.origin = parent.xform(node.position);
    return parent;
  }
  return parent * node.transform();
}

}  // namespace

Transform2D Node2D::global_transform() const { return placed_under(parent_transform(), *this); }

Node2D::PlacingPass::PlacingPass() {
  static std::atomic<std::uint64_t> passes{0};
  id_ = ++passes;
}

const Transform2D& Node2D::global_transform(const PlacingPass& pass) const {
  if (placed_in_ == pass.id()) return placed_;
  Placer above = placer();
  Transform2D parent;
  if (above.node2d) parent = above.node2d->global_transform(pass);
  else if (above.canvas) parent.origin = above.canvas->canvas_origin();
  placed_ = placed_under(parent, *this);
  placed_in_ = pass.id();
  return placed_;
}

void Node2D::set_global_position(Vector2 global) { position = parent_transform().affine_inverse().xform(global); }

}  // namespace engine
