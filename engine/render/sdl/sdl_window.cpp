#include "engine/render/sdl/sdl_window.h"

#include <algorithm>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace engine {

namespace {
constexpr int kLogicalW = static_cast<int>(kLogicalViewport.x);
constexpr int kLogicalH = static_cast<int>(kLogicalViewport.y);

int fitting_height() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return kLogicalH * 3 / 4;
  return std::clamp(usable.h * 9 / 10, 320, kLogicalH);
}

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
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  if (TTF_Init() != 0) {
    fail(error, "SDL_ttf");
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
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
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, flags);
  if (!w->renderer_) {
    fail(error, "renderer");
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->renderer_, &info);
  w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  w->viewport_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kLogicalW,
                                   kLogicalH);
  if (!w->viewport_) {
    fail(error, "viewport texture");
    return nullptr;
  }
  return w;
}

SdlWindow::~SdlWindow() {
  if (viewport_) SDL_DestroyTexture(viewport_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  IMG_Quit();
  if (TTF_WasInit()) TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::begin_frame(SDL_Color clear) {
  SDL_SetRenderTarget(renderer_, viewport_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlWindow::present() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  Letterbox box = fit_viewport(kLogicalViewport, {double(out_w), double(out_h)});
  SDL_FRect dest{float(box.area.position.x), float(box.area.position.y), float(box.area.size.x),
                 float(box.area.size.y)};
  SDL_RenderCopyF(renderer_, viewport_, nullptr, &dest);
  SDL_RenderPresent(renderer_);
}

bool SdlWindow::save_png(const std::string& path, std::string* error) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, viewport_);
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
  SDL_SetRenderTarget(renderer_, previous);
  return ok;
}

Letterbox SdlWindow::window_letterbox() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return fit_viewport(kLogicalViewport, {double(w), double(h)});
}

int SdlWindow::refresh_rate() const {
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

}  // namespace engine
