/*
 * Creates the SDL window and renderer, maps the logical viewport onto the window's pixels and can
 * write a frame to a PNG. A frame runs begin_frame(), then drawing in logical coordinates through
 * renderer(), then present(). save_png() points the same renderer at a texture while its paint
 * callback runs, then makes the window the target again. Both share the renderer's target, scale,
 * viewport and clip, so each sets all four before anything is drawn.
 */
#include "engine/render/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/scene/scene_tree.h"  // kViewportSize

namespace engine {

namespace {
constexpr int kLogicalW = static_cast<int>(kViewportSize.x);
constexpr int kLogicalH = static_cast<int>(kViewportSize.y);

// Nine tenths of the usable height: 1000 gives 900, while 1400 gives 1260, cut to 1024. When SDL
// cannot tell, the result is 768.
int fitting_height() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return kLogicalH * 3 / 4;
  return std::clamp(usable.h * 9 / 10, 320, kLogicalH);
}

// Returns false so that a bool method can return the call itself. SDL_ttf and SDL_image use SDL's
// error string too, so one SDL_GetError() serves them all.
bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + SDL_GetError();
  return false;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    fail(error, "SDL video");
    return nullptr;
  }
  // Made only once SDL_InitSubSystem() has succeeded, because the destructor quits those
  // subsystems; the early returns below rely on it for cleanup.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  if (TTF_Init() != 0) {
    fail(error, "SDL_ttf");
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // also when a render driver is forced
  int height = options.height > 0 ? options.height : fitting_height();
  int width = std::max(1, height * kLogicalW / kLogicalH);
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    fail(error, "window");
    return nullptr;
  }
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags | SDL_RENDERER_ACCELERATED);
  // Without an accelerated driver, SDL may pick any renderer that has the other flags.
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags);
  if (!w->renderer_) {
    fail(error, "renderer");
    return nullptr;
  }
  return w;
}

// Runs on a half-opened window too, hence the tests. The order counts: texture before renderer,
// renderer before window, SDL itself last.
SdlWindow::~SdlWindow() {
  if (offscreen_) SDL_DestroyTexture(offscreen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  IMG_Quit();
  if (TTF_WasInit()) TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::begin_frame(SDL_Color clear) {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  Letterbox box = fit_viewport(kViewportSize, {double(out_w), double(out_h)});
  // A 1000 x 1000 output gives an area 562.5 wide at x 218.75, rounded to 563 at 219; the bars are
  // then 219 and 218 wide.
  SDL_Rect area{int(std::lround(box.area.position.x)), int(std::lround(box.area.position.y)),
                int(std::lround(box.area.size.x)), int(std::lround(box.area.size.y))};
  // One clear for the whole window, then the bars: filling only what shows keeps a frame cheap.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  const SDL_Rect bars[] = {{0, 0, area.x, out_h},
                           {area.x + area.w, 0, out_w - area.x - area.w, out_h},
                           {0, 0, out_w, area.y},
                           {0, area.y + area.h, out_w, out_h - area.y - area.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  // The viewport is given in pixels before the scale is set, so that the scale does not apply to it.
  SDL_RenderSetViewport(renderer_, &area);
  // Taken from the rounded area, so that 576 x 1024 logical units fill exactly its whole pixels.
  SDL_RenderSetScale(renderer_, float(area.w / kViewportSize.x), float(area.h / kViewportSize.y));
}

void SdlWindow::present() { SDL_RenderPresent(renderer_); }

bool SdlWindow::save_png(const std::string& path, SDL_Color clear, const std::function<void()>& paint,
                         std::string* error) {
  if (!offscreen_)
    offscreen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kLogicalW, kLogicalH);
  if (!offscreen_) return fail(error, "screenshot picture");
  SDL_SetRenderTarget(renderer_, offscreen_);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  paint();
  // Read while the texture is still the target, since SDL_RenderReadPixels() reads from the
  // current one.
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kLogicalW, kLogicalH, 32, SDL_PIXELFORMAT_RGBA32);
  bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // Opaque, whatever the blending left in the alpha channel.
    auto* px = static_cast<Uint8*>(shot->pixels);
    for (int y = 0; y < kLogicalH; ++y)
      for (int x = 0; x < kLogicalW; ++x) px[y * shot->pitch + x * 4 + 3] = 255;
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) fail(error, "screenshot " + path);
  if (shot) SDL_FreeSurface(shot);
  SDL_SetRenderTarget(renderer_, nullptr);
  return ok;
}

// Window units, not the renderer's pixels: on a high-DPI display a window 576 wide may have 1152
// pixels, while mouse events still count to 576.
Letterbox SdlWindow::window_letterbox() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return fit_viewport(kViewportSize, {double(w), double(h)});
}

int SdlWindow::refresh_rate() const {
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

}  // namespace engine
