#pragma once
// Runs frames until the game quits, the window closes, a stop signal arrives (engine/services/stop_signals.h)
// or the frame count is reached.

#include "app/app_options.h"

namespace engine {
class InputSource;
class Renderer;
class SceneTree;
}  // namespace engine

namespace app {

struct LoopTiming {
  bool fixed_step = false;  // every frame advances 1/60 s whatever the clock says
  int frame_cap_hz = 0;     // sleep to at most this many frames per second; 0 runs flat out
};

// Returns the number of frames run.
int run_main_loop(engine::SceneTree& tree, engine::Renderer& renderer, engine::InputSource& input, int frames,
                  LoopTiming timing);

}  // namespace app
