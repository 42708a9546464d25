// A busy screen: 500 controls (buttons, labels, panels, bars, fields) and 200 sprites, some turned,
// scaled or colour-swapped, drawn in a window without vsync.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/2d/sprite2d.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"

namespace {

using namespace engine;

// Fills a grid of 10 columns and 50 rows, cycling through five control kinds, so there are 100 of
// each. Control 499 sits at x 9 * 57 = 513, y 49 * 20 = 980; the 54 by 18 size leaves gaps of 3
// and 2.
void build_controls(Node& root) {
  for (int i = 0; i < 500; ++i) {
    Rect2 rect{{double(i % 10) * 57, double(i / 10) * 20}, {54, 18}};
    Control* control = nullptr;
    switch (i % 5) {
      case 0:
        control = root.add_child_new<Button>("Button", "B" + std::to_string(i));
        break;
      case 1: {
        auto* label = root.add_child_new<Label>("Label", "Label " + std::to_string(i));
        label->font_size = 12;
        control = label;
        break;
      }
      case 2:
        control = root.add_child_new<Panel>("Panel");
        break;
      case 3: {
        auto* bar = root.add_child_new<ProgressBar>("Bar");
        bar->value = i % 100;
        control = bar;
        break;
      }
      default:
        // This case gets i = 4, 9, 14 and so on; the remainder keeps red within a byte, so i = 259
        // gives 3.
        control = root.add_child_new<ColorRect>("Rect", Color::rgb8(static_cast<std::uint8_t>(i % 256), 90, 140, 160));
        break;
    }
    // Each case, default included, sets control, so it is not null here.
    control->set_rect(rect);
  }
}

void build_sprites(Node& root) {
  const char* paths[] = {"creeps/goblin.png", "towers/archer.png", "bosses/dragon.png", "items/sword.png"};
  for (int i = 0; i < 200; ++i) {
    auto* sprite = root.add_child_new<Sprite2D>("Sprite", paths[i % 4]);
    // Sprites stand 20 to a row in 10 rows: i = 199 lands at x 548, y 870.
    sprite->position = {double(i % 20) * 28 + 16, double(i / 20) * 90 + 60};
    sprite->rotation = (i % 7) * 0.3;
    sprite->scale = {0.6 + (i % 3) * 0.2, 0.6 + (i % 3) * 0.2};
    sprite->modulate.a = 0.9;
    // A multiple of 8 is also a multiple of 4, so the 25 swapped sprites all use paths[0].
    if (i % 8 == 0) {
      sprite->set_shader_param("from_1", Color::rgb8(111, 207, 106));
      sprite->set_shader_param("to_1", Color::rgb8(200, 60, 60));
    }
  }
}

void BM_DrawBusyScreen(benchmark::State& state) {
  std::string error;
  auto window = SdlWindow::open({"render bench", 1024, false}, &error);
  if (!window) {
    state.SkipWithError(("no window (run under tests/engine/render/with_xvfb.sh): " + error).c_str());
    // The return keeps a null window from being dereferenced below.
    return;
  }
  RenderAssets assets(std::filesystem::path(CREEPLINE_SOURCE_DIR) / "assets");
  SdlRenderer renderer(*window, assets);
  SceneTree tree;
  build_controls(*tree.root());
  build_sprites(*tree.root());
  renderer.draw(tree);  // the caches fill on the first frame
  // Nothing steps or changes the tree between draws, so each iteration repeats the same scene.
  for (auto _ : state) renderer.draw(tree);
  // kIsRate divides the count by elapsed time, which UseRealTime makes wall time: 600 iterations
  // in 3 seconds report 200.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same screen walked into a draw list without a window: the share of a frame that is not painting.
void BM_CollectBusyScreen(benchmark::State& state) {
  RenderAssets assets(std::filesystem::path(CREEPLINE_SOURCE_DIR) / "assets");
  HeadlessRenderer renderer(assets);
  SceneTree tree;
  build_controls(*tree.root());
  build_sprites(*tree.root());
  // No draw precedes this loop, so the first walk is timed too.
  for (auto _ : state) renderer.draw(tree);
  // Read after the loop, this is the size of the last frame's list, a plain count and not a rate.
  state.counters["items"] = static_cast<double>(renderer.last_frame().size());
}
BENCHMARK(BM_CollectBusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
