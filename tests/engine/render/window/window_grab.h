#pragma once
// What the X server shows of a window, read back the way a screen grab would. Kept apart because
// the X headers' macros clash with ordinary names.

#include <memory>

#include <SDL2/SDL.h>

#include "engine/render/image.h"

namespace engine {

class WindowGrab {
 public:
  // The window's pixels now; nullptr when it is not an X11 window or cannot be read.
  static std::unique_ptr<WindowGrab> take(SDL_Window* window);
  Rgba8 at(int x, int y) const { return pixels_.at(x, y); }

 private:
  Image pixels_;
};

}  // namespace engine
