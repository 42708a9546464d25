#include "engine/ui/hit_test.h"

#include <climits>

#include "engine/2d/node2d.h"
#include "engine/ui/control.h"

namespace engine {

namespace {

struct Search {
  Vector2 point;
  Vector2 viewport;
  const Node* skip;
  Control* best = nullptr;
  int best_z = INT_MIN;
};

// Walks in tree order, so among equal z indexes the later control wins. `area` is the global area
// that a Control child of `node` is laid out in.
void search(Node& node, int z, Rect2 area, Search& s) {
  if (&node == s.skip) return;
  if (auto* control = dynamic_cast<Control*>(&node)) {
    if (!control->visible) return;
    z += control->z_index;
    area = control->rect_in(area);
    bool inside = area.has_point(s.point);
    if (inside && z >= s.best_z && control->mouse_filter != MouseFilter::Ignore && control->can_process()) {
      s.best = control;
      s.best_z = z;
    }
    if (control->clip_contents && !inside) return;
  } else if (auto* node2d = dynamic_cast<Node2D*>(&node)) {
    if (!node2d->visible) return;
    z += node2d->z_index;
    area = {node2d->global_position(), s.viewport};
  }
  for (std::size_t i = 0; i < node.child_count(); ++i) search(*node.get_child(i), z, area, s);
}

}  // namespace

Control* find_control_at(Node& root, Rect2 root_area, Vector2 global_point, const Node* skip) {
  Search s{global_point, root_area.size, skip};
  search(root, 0, root_area, s);
  return s.best;
}

}  // namespace engine
