#pragma once
// A rectangle filled with one colour.

#include "engine/ui/control.h"

namespace engine {

class ColorRect : public Control {
 public:
  ColorRect() : ColorRect("ColorRect") {}
  explicit ColorRect(std::string name, Color color = {}) : Control(std::move(name)), color(color) {}

  Color color;
};

}  // namespace engine
