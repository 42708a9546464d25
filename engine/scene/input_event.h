#pragma once
// One input event as the window (or a test) delivers it to the scene tree.

#include <string>

#include "engine/core/math.h"

namespace engine {

// Key codes carried in InputEvent::key; the values are the window library's key codes, passed through.
namespace keys {
inline constexpr int kScancodeFlag = 1 << 30;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
inline constexpr int Home = 74 | kScancodeFlag;
inline constexpr int End = 77 | kScancodeFlag;
inline constexpr int Right = 79 | kScancodeFlag;
inline constexpr int Left = 80 | kScancodeFlag;
inline constexpr int Down = 81 | kScancodeFlag;
inline constexpr int Up = 82 | kScancodeFlag;
inline constexpr int KeypadEnter = 88 | kScancodeFlag;
}  // namespace keys

struct InputEvent {
  enum class Kind { PointerDown, PointerUp, PointerMove, Wheel, Key, Text, Back, Quit };

  Kind kind = Kind::PointerMove;
  Vector2 position;  // in the 576x1024 logical viewport
  int pointer = 0;   // finger or mouse button index
  double wheel = 0;  // wheel steps, positive away from the user
  int key = 0;       // key code of a Key event (see keys)
  bool pressed = false;
  std::string text;  // typed text of a Text event
};

}  // namespace engine
