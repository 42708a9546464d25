#pragma once
// Controls that place their Control children. Placement happens in the layout pass, which the
// GuiRouter runs before routing input and the renderer runs before drawing.

#include <vector>

#include "engine/ui/control.h"

namespace engine {

class Container : public Control {
 public:
  explicit Container(std::string name);

 protected:
  friend void update_layout(Node& root);
  // Sets the rectangles of the children from their minimum sizes and this control's size.
  virtual void sort_children() = 0;
  std::vector<Control*> visible_control_children() const;
  static void fit_child_in_rect(Control& child, Rect2 rect) { child.set_rect(rect); }
};

// Lays out every visible container under `root`, parents before children.
void update_layout(Node& root);

}  // namespace engine
