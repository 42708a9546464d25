#pragma once
// One input event as the window (or a test) delivers it to the scene tree.

#include <string>

#include "engine/core/math.h"

namespace engine {

struct InputEvent {
  enum class Kind { PointerDown, PointerUp, PointerMove, Wheel, Key, Text, Back, Quit };

  Kind kind = Kind::PointerMove;
  Vector2 position;  // in the 576x1024 logical viewport
  int pointer = 0;   // finger or mouse button index
  double wheel = 0;  // wheel steps, positive away from the user
  int key = 0;       // key code of a Key event
  bool pressed = false;
  std::string text;  // typed text of a Text event
};

}  // namespace engine
