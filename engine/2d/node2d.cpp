#include "engine/2d/node2d.h"

#include <atomic>
#include <cstring>

#include "engine/2d/canvas_parent.h"

namespace engine {

Node2D::Placer Node2D::placer() const {
  if (placer_cached_) return placer_in_tree_;
  const auto [node2d, canvas] = find_parent_of<const Node2D, const CanvasParent>();
  return {node2d, canvas};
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

// How many Node2D ancestors one composition gathers before it hands the rest to a nested one.
constexpr std::size_t kChainLength = 16;

// Keeps a composed transform as three 16-byte stores. Its readers load each vector of it whole, and
// a load the processor cannot take from a single earlier store waits for the stores to land first.
void keep(Transform2D& kept, const Transform2D& t) {
  using Pair = double __attribute__((vector_size(16)));
  const Pair x{t.x.x, t.x.y}, y{t.y.x, t.y.y}, origin{t.origin.x, t.origin.y};
  std::memcpy(static_cast<void*>(&kept.x), &x, sizeof x);
  std::memcpy(static_cast<void*>(&kept.y), &y, sizeof y);
  std::memcpy(static_cast<void*>(&kept.origin), &origin, sizeof origin);
}

}  // namespace

Transform2D Node2D::composed(const PlacingPass* pass) const {
  // Gathers the chain of nodes up to a start the composition is known from, then composes it from
  // the top down, keeping the running transform at hand instead of reading it back from each node.
  const Node2D* chain[kChainLength];
  std::size_t length = 0;
  Transform2D placed;
  for (const Node2D* at = this;;) {
    chain[length++] = at;
    const Placer above = at->placer();
    if (!above.node2d) {
      if (above.canvas) placed.origin = above.canvas->canvas_origin();
      break;
    }
    if (pass && above.node2d->placed_in_ == pass->id()) {
      placed = above.node2d->placed_;
      break;
    }
    if (length == kChainLength) {
      placed = pass ? above.node2d->global_transform(*pass) : above.node2d->global_transform();
      break;
    }
    at = above.node2d;
  }
  while (length > 0) {
    const Node2D& node = *chain[--length];
    placed = placed_under(placed, node);
    if (pass) {
      keep(node.placed_, placed);
      node.placed_in_ = pass->id();
    }
  }
  // Returned as a copy, so that the running transform above stays in registers instead of in the
  // caller's memory, where it would be stored piece by piece and read back whole at every node.
  const Transform2D out = placed;
  return out;
}

Transform2D Node2D::global_transform() const { return composed(nullptr); }

Node2D::PlacingPass::PlacingPass() {
  static std::atomic<std::uint64_t> passes{0};
  id_ = ++passes;
}

const Transform2D& Node2D::global_transform(const PlacingPass& pass) const {
  if (placed_in_ != pass.id()) composed(&pass);
  return placed_;
}

void Node2D::set_global_position(Vector2 global) { position = parent_transform().affine_inverse().xform(global); }

}  // namespace engine
