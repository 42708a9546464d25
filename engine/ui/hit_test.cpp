#include "engine/ui/hit_test.h"

#include <climits>

#include "engine/2d/node2d.h"
#include "engine/ui/control.h"

namespace engine {

namespace {

struct Search {
  Vector2 point;
  const Node* skip;
  Control* best = nullptr;
  int best_z = INT_MIN;
};

// Walks in tree order, so among equal z indexes the later control wins.
void search(Node& node, int z, Search& s) {
  if (&node == s.skip) return;
  if (auto* control = dynamic_cast<Control*>(&node)) {
    if (!control->visible) return;
    z += control->z_index;
    bool inside = control->global_rect().has_point(s.point);
    if (inside && z >= s.best_z && control->mouse_filter != MouseFilter::Ignore && control->can_process()) {
      s.best = control;
      s.best_z = z;
    }
    if (control->clip_contents && !inside) return;
  } else if (auto* node2d = dynamic_cast<Node2D*>(&node)) {
    if (!node2d->visible) return;
    z += node2d->z_index;
  }
  for (std::size_t i = 0; i < node.child_count(); ++i) search(*node.get_child(i), z, s);
}

}  // namespace

Control* find_control_at(Node& root, Vector2 global_point, const Node* skip) {
  Search s{global_point, skip};
  search(root, 0, s);
  return s.best;
}

}  // namespace engine
