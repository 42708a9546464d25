// The sword window with all 355 items owned (141 swords listed) and the sword collection (141
// tiles), drawn in a real window: the time to open one (build, first frame, first drawing) and the
// average frame while its list scrolls (a frame's work and its drawing).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/render_assets.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/services/test_services.h"
#include "engine/ui/container.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/scroll_container.h"
#include "game/boot/install_game.h"
#include "game/creeps/creep_windows.h"
#include "game/data/equipment_catalogues.h"
#include "game/equipment/collection_window.h"
#include "game/equipment/equipments_window.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace {

using namespace game;

// Each benchmark builds a Screen of its own, which keeps the tree, the window and the renderer
// together, and gives up before its loop if no window opens. Opening a window adds a node to the
// tree and runs one frame, so the time covers the build, the step and the drawing; closing happens
// with the timer paused. The scroll benchmarks open their window once and then move its list a
// step per iteration.
constexpr double kScrollStep = 24;  // pixels a frame, a steady finger

struct Screen {
  Screen() {
    install_game(services.tree);
    engine::GuiRouter::install(services.tree);
    Global& state = global(services.tree);
    for (const char* kind : {"sword", "shield", "boots", "accessory"}) {
      const std::optional<EquipmentTable> table = build_equipment_table(kind);
      state.available_equips.insert(state.available_equips.end(), table->begin(), table->end());
    }
    // The sword table goes in first, so the front item is a sword; another order of kinds would
    // give creep 1 some other item here.
    state.Units.find(1)->sword = state.available_equips.front().id;
    holder = services.tree.root()->add_child_new<engine::Control>("CreepInfo");
    holder->anchors = engine::anchors::kFullRect;
  }

  // On failure the assets and the renderer stay null, so frame() may run only after this has
  // returned true.
  bool open_window(std::string* error) {
    window = engine::SdlWindow::open({"equipment bench", 1024, false}, error);
    if (!window) return false;
    assets = std::make_unique<engine::RenderAssets>(std::filesystem::path(CREEPLINE_SOURCE_DIR) / "assets");
    renderer = std::make_unique<engine::SdlRenderer>(*window, *assets);
    return true;
  }

  EquipmentsWindow* open_sword_window() {
    auto made = services.tree.scenes().instance(EquipmentsWindow::kScenePath);
    // The creep and the kind are set before the window joins the tree, so they are in place by its
    // first step. The cast throws std::bad_cast if the scene's root is no CreepWindow.
    dynamic_cast<CreepWindow&>(*made).open_for_creep(1, "sword");
    auto* opened = static_cast<EquipmentsWindow*>(holder->add_child(std::move(made)));
    frame();
    return opened;
  }

  // The tree owns the collection as a child of `over`; the returned pointer is good until close().
  CollectionWindow* open_collection(engine::Node& over) {
    auto made = std::make_unique<CollectionWindow>();
    made->type = "sword";
    CollectionWindow* opened = over.add_child(std::move(made));
    frame();
    return opened;
  }

  void frame() {
    services.step();
    renderer->draw(services.tree);
  }

  // queue_free() leaves the removal to the tree, and the step carries it out; the pointer must not
  // be used afterwards.
  void close(engine::Node* node) {
    node->queue_free();
    services.step();
  }

  // Moves the list down a step a frame, and back up from its end.
  void scroll_frame(engine::ScrollContainer& list) {
    double y = list.scroll().y + kScrollStep * direction;
    // With max_scroll 100 and a start at 0, y runs 24, 48, 72, 96, 120; at 120 the direction
    // flips, and the next frame subtracts 24.
    if (y <= 0 || y >= list.max_scroll().y) direction = -direction;
    list.set_scroll({0, y});
    frame();
  }

  // Members are destroyed in reverse order: the renderer goes before the assets and the window it
  // was built on, and the tree goes last.
  engine::TestServices services;
  engine::Control* holder = nullptr;
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::RenderAssets> assets;
  std::unique_ptr<engine::SdlRenderer> renderer;
  double direction = 1;
};

// Null means the run is already marked as skipped, and the caller must return without entering its
// loop.
std::unique_ptr<Screen> screen_or_skip(benchmark::State& run) {
  auto screen = std::make_unique<Screen>();
  std::string error;
  if (screen->open_window(&error)) return screen;
  run.SkipWithError(("no window (run under tests/engine/render/with_xvfb.sh): " + error).c_str());
  return nullptr;
}

void BM_OpenSwordWindow(benchmark::State& run) {
  auto screen = screen_or_skip(run);
  if (!screen) return;
  screen->close(screen->open_sword_window());  // the art caches fill once
  for (auto _ : run) {
    EquipmentsWindow* window = screen->open_sword_window();
    run.PauseTiming();
    screen->close(window);
    run.ResumeTiming();
  }
}
// Real time counts the wait for drawing too, which the thread's CPU time would leave out.
BENCHMARK(BM_OpenSwordWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrollSwordWindowFrame(benchmark::State& run) {
  auto screen = screen_or_skip(run);
  if (!screen) return;
  EquipmentsWindow* window = screen->open_sword_window();
  for (auto _ : run) screen->scroll_frame(*window->list());
}
BENCHMARK(BM_ScrollSwordWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenSwordCollection(benchmark::State& run) {
  auto screen = screen_or_skip(run);
  if (!screen) return;
  EquipmentsWindow* window = screen->open_sword_window();
  // One untimed opening fills the caches; the sword window stays open beneath, so its own build is
  // never in the figures.
  screen->close(screen->open_collection(*window));
  for (auto _ : run) {
    CollectionWindow* collection = screen->open_collection(*window);
    run.PauseTiming();
    screen->close(collection);
    run.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSwordCollection)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrollSwordCollectionFrame(benchmark::State& run) {
  auto screen = screen_or_skip(run);
  if (!screen) return;
  CollectionWindow* collection = screen->open_collection(*screen->open_sword_window());
  for (auto _ : run) screen->scroll_frame(*collection->list());
}
BENCHMARK(BM_ScrollSwordCollectionFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
