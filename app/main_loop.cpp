#include "app/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/render/renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/stop_signals.h"

namespace app {

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kFixedStep = 1.0 / 60.0;
constexpr double kLongestStep = 0.25;  // a stall (a breakpoint, a dragged window) is not replayed as game time
}  // namespace

int run_main_loop(engine::SceneTree& tree, engine::Renderer& renderer, engine::InputSource& input, int frames,
                  LoopTiming timing) {
  auto last = Clock::now();
  const auto frame_budget = timing.frame_cap_hz > 0 ? std::chrono::duration<double>(1.0 / timing.frame_cap_hz)
                                                     : std::chrono::duration<double>(0);
  int count = 0;
  while (true) {
    auto now = Clock::now();
    double delta = timing.fixed_step ? kFixedStep
                                     : std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, kLongestStep);
    last = now;
    input.poll(tree);
    tree.step(delta);
    renderer.draw(tree);
    ++count;
    if ((frames > 0 && count >= frames) || tree.quit_requested() || input.closed() || engine::stop_signal_received()) break;
    // Where the present does not wait for the display, wait here instead of spinning.
    auto spent = Clock::now() - now;
    if (spent < frame_budget) std::this_thread::sleep_for(frame_budget - spent);
  }
  return count;
}

}  // namespace app
