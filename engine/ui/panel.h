#pragma once
// A framed background for windows and boxes.

#include "engine/ui/control.h"

namespace engine {

class Panel : public Control {
 public:
  Panel() : Panel("Panel") {}
  explicit Panel(std::string name) : Control(std::move(name)) {}

  Color background = Color::rgb8(40, 40, 56, 235);
  Color border_color = Color::rgb8(200, 200, 220);
  double border_width = 2;
};

}  // namespace engine
