#pragma once
// The X server's id of an SDL window, for tools that address it (xdotool). Kept apart because the X
// headers' macros clash with ordinary names.

#include <SDL2/SDL.h>

namespace game {

// 0 when the window is not an X11 window.
unsigned long x11_window_id(SDL_Window* window);

}  // namespace game
