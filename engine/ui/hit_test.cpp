#include "engine/ui/hit_test.h"

#include "engine/2d/draw_order.h"
#include "engine/2d/node2d.h"
#include "engine/ui/control.h"

namespace engine {

namespace {

struct Search {
  Vector2 point;
  Vector2 viewport;
  const Node* skip;
  Control* best = nullptr;
  DrawOrder best_order{};
};

// Walks in tree order, so among equal orders the later control wins. `area` is the global area that a
// Control child of `node` is laid out in.
void search(Node& node, DrawOrder order, Rect2 area, Search& s) {
  if (&node == s.skip) return;
  if (auto* control = dynamic_cast<Control*>(&node)) {
    if (!control->visible) return;
    order = order.child(control->canvas_layer, control->z_index);
    area = control->rect_in(area);
    bool inside = area.has_point(s.point);
    if (inside && (!s.best || order >= s.best_order) && control->mouse_filter != MouseFilter::Ignore &&
        control->can_process()) {
      s.best = control;
      s.best_order = order;
    }
    if (control->clip_contents && !inside) return;
  } else if (auto* node2d = dynamic_cast<Node2D*>(&node)) {
    if (!node2d->visible) return;
    order = order.child(node2d->canvas_layer, node2d->z_index);
    area = {node2d->global_position(), s.viewport};
  }
  for (std::size_t i = 0; i < node.child_count(); ++i) search(*node.get_child(i), order, area, s);
}

}  // namespace

Control* find_control_at(Node& root, Rect2 root_area, Vector2 global_point, const Node* skip) {
  Search s{global_point, root_area.size, skip};
  search(root, DrawOrder{}, root_area, s);
  return s.best;
}

}  // namespace engine
