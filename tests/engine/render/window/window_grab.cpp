/*
 * Copies a window's pixels from the X server into an Image over a separate, short-lived
 * connection, giving null at each failure it checks for.
 */
#include "tests/engine/render/window/window_grab.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace engine {

std::unique_ptr<WindowGrab> WindowGrab::take(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  // Whatever the window's connection still holds (the last frame's image) reaches the server first.
  XSync(info.info.x11.display, False);
  // Requests on two connections have no order between them, so the sync above must come before
  // this one reads.
  Display* display = XOpenDisplay(nullptr);
  if (!display) return nullptr;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  XImage* image = XGetImage(display, info.info.x11.window, 0, 0, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
  std::unique_ptr<WindowGrab> grab;
  if (image) {
    grab.reset(new WindowGrab());
    grab->pixels_ = Image(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        unsigned long p = XGetPixel(image, x, y);
        // Red comes from bits 16 to 23, green from 8 to 15, blue from 0 to 7; alpha is set opaque.
        grab->pixels_.set(x, y, {Uint8((p >> 16) & 0xff), Uint8((p >> 8) & 0xff), Uint8(p & 0xff), 255});
      }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return grab;
}

}  // namespace engine
