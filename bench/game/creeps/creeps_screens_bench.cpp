// The creeps screen and the creep collection with all 45 creeps owned, inside the game shell, drawn
// in a real window (window:1) or only walked into a draw list (window:0): the time to open one
// (build, first frame, first drawing) and the average frame while its card list scrolls.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/headless_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/services/test_services.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/scroll_container.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/creeps/cards_collection.h"
#include "game/creeps/creep_info.h"
#include "game/shell/game_scene.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace {

using namespace game;

constexpr double kScrollStep = 24;  // pixels a frame, a steady finger

struct Screens {
  Screens() {
    install_game(services.tree);
    engine::GuiRouter::install(services.tree);
    Global& state = global(services.tree);
    for (CreepRecord& creep : state.Units) creep.own = true;
    PlayData record;
    record.id = "bench";
    record.terms = true;
    save(services.tree).save_play_data(record);
    state.player_name = "Bench";
    shell = &open_game_scene(services.tree);
    services.step();
  }

  bool open_window(std::string* error) {
    window = engine::SdlWindow::open({"creeps bench", 1024, false}, error);
    if (!window) return false;
    renderer = std::make_unique<engine::SdlRenderer>(*window, *assets);
    return true;
  }
  // No window: the frame's work and its draw list, without the painting.
  void go_headless() { renderer = std::make_unique<engine::HeadlessRenderer>(*assets); }

  // The shell's screen switch in two halves: the old screen goes, then the new one comes in its state
  // and is drawn.
  void clear() {
    for (engine::Node* old : shell->scenes()->children()) old->queue_free();
    services.step();
  }
  template <class Screen>
  Screen* add(std::string_view game_state) {
    global(services.tree).game_state = std::string(game_state);
    Screen* opened = shell->scenes()->add_child(std::make_unique<Screen>());
    frame();
    return opened;
  }
  template <class Screen>
  Screen* open(std::string_view game_state) {
    clear();
    return add<Screen>(game_state);
  }

  void frame() {
    services.step();
    renderer->draw(services.tree);
  }

  // Moves the list down a step a frame, and back up from its end.
  void scroll_frame(engine::ScrollContainer& list) {
    double y = list.scroll().y + kScrollStep * direction;
    if (y <= 0 || y >= list.max_scroll().y) direction = -direction;
    list.set_scroll({0, y});
    frame();
  }

  engine::TestServices services;
  Game* shell = nullptr;
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::RenderAssets> assets =
      std::make_unique<engine::RenderAssets>(std::filesystem::path(CREEPLINE_SOURCE_DIR) / "assets");
  std::unique_ptr<engine::Renderer> renderer;
  double direction = 1;
};

// A window when `run` asks for one (its argument 1), else headless.
std::unique_ptr<Screens> screens_or_skip(benchmark::State& run) {
  auto screens = std::make_unique<Screens>();
  if (run.range(0) == 0) {
    screens->go_headless();
    return screens;
  }
  std::string error;
  if (screens->open_window(&error)) return screens;
  run.SkipWithError(("no window (run under tests/engine/render/with_xvfb.sh): " + error).c_str());
  return nullptr;
}

template <class Screen>
void open_each_iteration(benchmark::State& run, std::string_view game_state) {
  auto screens = screens_or_skip(run);
  if (!screens) return;
  screens->open<Screen>(game_state);  // the art caches fill once
  for (auto _ : run) {
    run.PauseTiming();
    screens->clear();
    run.ResumeTiming();
    screens->add<Screen>(game_state);
  }
}

void BM_OpenCreepInfo(benchmark::State& run) { open_each_iteration<CreepInfo>(run, Constants::BLACKSMITH); }
BENCHMARK(BM_OpenCreepInfo)->ArgName("window")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrollCreepInfoFrame(benchmark::State& run) {
  auto screens = screens_or_skip(run);
  if (!screens) return;
  CreepInfo* info = screens->open<CreepInfo>(Constants::BLACKSMITH);
  for (auto _ : run) screens->scroll_frame(*info->card_scroll());
}
BENCHMARK(BM_ScrollCreepInfoFrame)->ArgName("window")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCollection(benchmark::State& run) { open_each_iteration<CardsCollection>(run, Constants::DECK); }
BENCHMARK(BM_OpenCollection)->ArgName("window")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrollCollectionFrame(benchmark::State& run) {
  auto screens = screens_or_skip(run);
  if (!screens) return;
  CardsCollection* collection = screens->open<CardsCollection>(Constants::DECK);
  for (auto _ : run) screens->scroll_frame(*collection->scroll());
}
BENCHMARK(BM_ScrollCollectionFrame)->ArgName("window")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
