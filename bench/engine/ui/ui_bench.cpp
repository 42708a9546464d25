// Input routing and layout over a long item list: 30 rows of 5 tiles, each tile a dozen controls,
// inside a scroll container, under a screen with a bottom menu.

#include <benchmark/benchmark.h>

#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/container.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"

namespace {

using namespace engine;

// The tree is declared before the router because members are initialised in that order and
// install() needs a constructed tree.
struct ListScreen {
  SceneTree tree;
  GuiRouter& router = GuiRouter::install(tree);
  ScrollContainer* scroll = nullptr;

  // Each tile is a control with ten children, so a row comes to 56 controls with its box, and 30
  // rows to 1,680.
  explicit ListScreen(int rows) {
    auto* screen = tree.root()->add_child_new<Control>("Screen");
    screen->anchors = anchors::kFullRect;
    scroll = screen->add_child_new<ScrollContainer>("Scroll");
    // The list spans y 100 to 824 and the menu starts at 904, so the two don't overlap. Even 6
    // rows of 130 make 780, more than the 724 shown, so there is something to scroll at both
    // sizes.
    scroll->set_rect({{0, 100}, {576, 724}});
    auto* column = scroll->add_child_new<VBoxContainer>("Column");
    for (int r = 0; r < rows; ++r) {
      auto* row = column->add_child_new<HBoxContainer>("Row" + std::to_string(r));
      for (int t = 0; t < 5; ++t) {
        auto* tile = row->add_child_new<Control>("Tile" + std::to_string(t));
        // Five tiles of 110 take 550 of the 576 width.
        tile->custom_minimum_size = {110, 130};
        for (const char* name : {"Background", "BackgroundRare", "Equipment", "Lock", "Reforged", "RedBackground"})
          tile->add_child_new<TextureRect>(name)->set_rect({{0, 0}, {110, 130}});
        tile->add_child_new<Label>("LevelLabel", "Lv.12")->set_rect({{5, 5}, {60, 20}});
        tile->add_child_new<Label>("BaseStats", "16.77K")->set_rect({{5, 100}, {60, 20}});
        tile->add_child_new<Button>("EquipRune")->set_rect({{60, 90}, {45, 35}});
        tile->add_child_new<Button>("Unequip")->set_rect({{60, 5}, {45, 35}});
      }
    }
    auto* menu = tree.root()->add_child_new<HBoxContainer>("Menu");
    menu->set_rect({{0, 904}, {576, 120}});
    for (int i = 0; i < 7; ++i) menu->add_child_new<TextureButton>("Button" + std::to_string(i))->custom_minimum_size = {80, 120};
  }
};

// Nothing changes between passes, so this times layout of a tree that is already laid out from the
// second pass on. One pass counts as one item, which makes the item rate layouts per second.
void BM_LayoutPass(benchmark::State& state) {
  ListScreen screen(static_cast<int>(state.range(0)));
  for (auto _ : state) update_layout(*screen.tree.root());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LayoutPass)->Arg(6)->Arg(30);

// Sweeps the pointer across the list at y 400 with no press before it, so the moves are hovers and
// not a drag.
void BM_HoverMove(benchmark::State& state) {
  ListScreen screen(static_cast<int>(state.range(0)));
  InputEvent move;
  move.kind = InputEvent::Kind::PointerMove;
  double x = 0;
  for (auto _ : state) {
    move.position = {x, 400};
    // Steps 0, 7, ... 567, 574, then back to 0: the pointer stays inside the 576 width.
    x = x > 570 ? 0 : x + 7;
    benchmark::DoNotOptimize(screen.router.handle(move));
  }
}
BENCHMARK(BM_HoverMove)->Arg(6)->Arg(30);

// One press before the loop and no release, so every timed move belongs to the same drag.
void BM_ScrollDragFrame(benchmark::State& state) {
  ListScreen screen(30);
  InputEvent event;
  event.kind = InputEvent::Kind::PointerDown;
  event.position = {300, 700};
  screen.router.handle(event);
  event.kind = InputEvent::Kind::PointerMove;
  double y = 700;
  for (auto _ : state) {
    // Moves up 5 at a time from 695 to 145, then jumps back to 700. A cycle is 112 moves, one of
    // them a jump of 555 the other way, and all stay within the list's height.
    y = y < 150 ? 700 : y - 5;
    event.position = {300, y};
    screen.router.handle(event);
  }
}
BENCHMARK(BM_ScrollDragFrame);

}  // namespace
