/*
 * Assembles what the frame loop needs, a renderer, an input source and its timing, choosing the
 * headless or the window set, and returns null when the window fails to open.
 */
#include "app/frontend.h"

#include "engine/core/log.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/sdl/mixer_audio.h"
#include "engine/render/sdl/sdl_input.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/audio.h"

namespace app {

namespace {
constexpr int kHeadlessFrameRate = 60;
}  // namespace

std::unique_ptr<Frontend> open_frontend(bool headless, const AppOptions& options, const engine::RenderAssets& assets,
                                        engine::SceneTree& tree) {
  auto frontend = std::make_unique<Frontend>();
  // A fixed count of frames (a screenshot, a test) runs flat out on fixed steps, so it is repeatable.
  frontend->timing.fixed_step = options.frames > 0;
  if (headless) {
    frontend->renderer = std::make_unique<engine::HeadlessRenderer>(assets);
    frontend->input = std::make_unique<engine::NoInput>();
    // No display paces a headless run, so it is capped here unless a frame count asks for full
    // speed.
    if (options.frames == 0) frontend->timing.frame_cap_hz = kHeadlessFrameRate;
    return frontend;
  }
  std::string error;
  frontend->window = engine::SdlWindow::open({"Creepline", options.window_height, options.vsync}, &error);
  if (!frontend->window) {
    engine::log_error("cannot open the window: " + error);
    return nullptr;
  }
  // Renderer and input are built on the window, which Frontend declares first and so destroys
  // last.
  frontend->renderer = std::make_unique<engine::SdlRenderer>(*frontend->window, assets);
  frontend->input = std::make_unique<engine::SdlInput>(*frontend->window);
  if (options.vsync && options.frames == 0) frontend->timing.frame_cap_hz = frontend->window->refresh_rate();
  // A mixer that fails to open is not an error: the game runs on without this backend.
  if (auto* audio = tree.service<engine::Audio>())
    if (auto mixer = engine::MixerAudio::open(assets.folder)) audio->set_backend(std::move(mixer));
  return frontend;
}

}  // namespace app
