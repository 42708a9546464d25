#pragma once
// The desktop window: a resizable window showing the logical viewport of 576 x 1024 scaled to fit,
// centred, with black bars on the spare sides. Frames are drawn straight into the window; a
// screenshot draws its frame once more into an off-screen picture at the logical size.

#include <functional>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/render/viewport.h"

namespace engine {

struct WindowOptions {
  std::string title = "Creepline";
  int height = 0;     // window height at start; 0 picks one that fits the display
  bool vsync = true;  // wait for the display's refresh on every present
};

class SdlWindow {
 public:
  // Opens the window (initialising SDL's video, fonts and images); nullptr and a reason on failure.
  static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  Uint32 window_id() const { return SDL_GetWindowID(window_); }

  // Starts a frame: logical coordinates from here on, the viewport cleared to `clear`.
  void begin_frame(SDL_Color clear);
  // Shows the frame.
  void present();
  // Calls `paint` to draw a frame at logical size off-screen and writes it as a PNG file.
  bool save_png(const std::string& path, SDL_Color clear, const std::function<void()>& paint, std::string* error);

  // Where the viewport lies in window coordinates (those of mouse events).
  Letterbox window_letterbox() const;
  // The display's refresh rate in Hz, 60 when it does not say.
  int refresh_rate() const;

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* offscreen_ = nullptr;  // render target at logical size, made for the first screenshot
};

}  // namespace engine
