#pragma once
// A bar filled from the left in proportion to a value between min and max.

#include "engine/ui/control.h"

namespace engine {

class ProgressBar : public Control {
 public:
  ProgressBar() : ProgressBar("ProgressBar") {}
  explicit ProgressBar(std::string name) : Control(std::move(name)) { mouse_filter = MouseFilter::Pass; }

  double min = 0;
  double max = 100;
  double value = 0;
  // How full the bar is, 0..1: the value's place between min and max (0 for an empty or broken range).
  double ratio() const;

  Color fill_color = Color::rgb8(80, 200, 90);
  Color background_color = Color::rgb8(30, 30, 30, 200);
  bool show_percentage = false;
};

}  // namespace engine
