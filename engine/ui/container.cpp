/*
 * Runs the layout pass. update_layout has a visible container place its children before the walk
 * enters them, because a child sizes its own children from the rectangle it was just given; a
 * hidden Control or Node2D ends the walk for its whole subtree.
 */
#include "engine/ui/container.h"

#include "engine/2d/node2d.h"

namespace engine {

Container::Container(std::string name) : Control(std::move(name)) { mouse_filter = MouseFilter::Pass; }

std::vector<Control*> Container::visible_control_children() const {
  std::vector<Control*> out;
  for (Node* child : children())
    if (auto* control = dynamic_cast<Control*>(child); control && control->visible) out.push_back(control);
  return out;
}

void update_layout(Node& root) {
  if (auto* control = dynamic_cast<Control*>(&root)) {
    if (!control->visible) return;
    if (auto* container = dynamic_cast<Container*>(control)) container->sort_children();
  } else if (auto* node2d = dynamic_cast<Node2D*>(&root); node2d && !node2d->visible) {
    return;
  }
  for (std::size_t i = 0; i < root.child_count(); ++i) update_layout(*root.get_child(i));
}

}  // namespace engine
