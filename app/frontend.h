#pragma once
// The window or its headless stand-in: who draws the frames and where input comes from.

#include <memory>

#include "app/app_options.h"
#include "app/main_loop.h"
#include "engine/render/render_assets.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl/sdl_window.h"

namespace engine {
class SceneTree;
}

namespace app {

struct Frontend {
  std::unique_ptr<engine::SdlWindow> window;  // none when headless
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::InputSource> input;
  LoopTiming timing;
};

// A window with sound (the tree's Audio service gets the mixer), or the headless renderer; nothing
// when the window cannot open.
std::unique_ptr<Frontend> open_frontend(bool headless, const AppOptions& options, const engine::RenderAssets& assets,
                                        engine::SceneTree& tree);

}  // namespace app
