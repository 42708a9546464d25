/*
 * Reads a window's native X11 id through SDL's window-manager query, which needs the caller's SDL
 * version stamped first.
 */
#include "tests/game/window/x11_window_id.h"

#include <SDL2/SDL_syswm.h>

namespace game {

unsigned long x11_window_id(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return static_cast<unsigned long>(info.info.x11.window);
}

}  // namespace game
