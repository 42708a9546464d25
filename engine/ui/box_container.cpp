/*
 * Places visible children in order along one axis and reports the minimum size that the same
 * placement needs, so both methods must count gaps alike.
 */
#include "engine/ui/box_container.h"

#include <algorithm>

namespace engine {

BoxContainer::BoxContainer(std::string name, bool vertical) : Container(std::move(name)), vertical_(vertical) {}

void BoxContainer::sort_children() {
  Vector2 own = size();
  double along = 0;
  for (Control* child : visible_control_children()) {
    Vector2 min = child->minimum_size();
    if (vertical_) {
      fit_child_in_rect(*child, {{0, along}, {own.x, min.y}});
      along += min.y + separation;
    } else {
      fit_child_in_rect(*child, {{along, 0}, {min.x, own.y}});
      along += min.x + separation;
    }
  }
}

Vector2 BoxContainer::content_minimum_size() const {
  Vector2 total;
  bool first = true;
  for (Control* child : visible_control_children()) {
    Vector2 min = child->minimum_size();
    // Gaps lie only between children: heights 20 and 30 with separation 4 need 54, matching starts
    // at 0 and 24 in sort_children.
    double gap = first ? 0 : separation;
    first = false;
    if (vertical_) {
      total.y += gap + min.y;
      total.x = std::max(total.x, min.x);
    } else {
      total.x += gap + min.x;
      total.y = std::max(total.y, min.y);
    }
  }
  return total;
}

}  // namespace engine
