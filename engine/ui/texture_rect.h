#pragma once
// A picture (by path) drawn inside the control's rectangle.

#include <string>

#include "engine/ui/control.h"

namespace engine {

class TextureRect : public Control {
 public:
  // Scale fills the rectangle; Keep draws at the picture's size from the top-left; the centred modes
  // centre it, KeepAspectCentered scaling it to fit without distortion.
  enum class Stretch { Scale, Keep, KeepCentered, KeepAspectCentered };

  TextureRect() : TextureRect("TextureRect") {}
  explicit TextureRect(std::string name, std::string texture = {})
      : Control(std::move(name)), texture(std::move(texture)) {
    mouse_filter = MouseFilter::Pass;
  }

  std::string texture;
  Stretch stretch = Stretch::Scale;
  bool flip_h = false;
  bool flip_v = false;
};

}  // namespace engine
