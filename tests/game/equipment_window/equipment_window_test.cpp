// What a player does with the equipment window, in a real window under Xvfb with real pointer
// events: the use button and a drag onto the slot equip, a drop on the recycle area asks, a drop
// elsewhere ends the drag, holding levels up. Also what the equipment window with every item, the
// forge panel and the colour picker look like.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/render_assets.h"
#include "engine/render/sdl/sdl_input.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/services/test_services.h"
#include "engine/ui/button.h"
#include "engine/ui/container.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_testing.h"
#include "game/boot/install_game.h"
#include "game/colour_picker/color_change_window.h"
#include "game/data/equipment_catalogues.h"
#include "game/equipment/equip_slot.h"
#include "game/equipment/equipments_window.h"
#include "game/equipment/item_actions.h"
#include "game/equipment/runes_screen.h"
#include "game/rewards/confirmation_window.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/game/creep_screen_probe.h"
#include "tests/game/equipment/equipment_fixture.h"

namespace game {
namespace {

constexpr int kWindowHeight = 1024;  // one window pixel per logical unit

class EquipmentInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = engine::SdlWindow::open({"equipment", kWindowHeight, false}, &error);
    ASSERT_TRUE(window_) << error;
    assets_ = std::make_unique<engine::RenderAssets>(engine::test_assets_folder());
    renderer_ = std::make_unique<engine::SdlRenderer>(*window_, *assets_);
    input_ = std::make_unique<engine::SdlInput>(*window_);
    install_game(tree);
    engine::GuiRouter::install(tree);
    state = &global(tree);
    screen = tree.root()->add_child_new<CreepScreenProbe>();
    has_xdotool_ = std::system("command -v xdotool >/dev/null 2>&1") == 0;
  }

  // Frames as the game runs them: the window's events, a step, drawing.
  void frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      input_->poll(tree);
      services.step();
      renderer_->draw(tree);
    }
  }

  // A real pointer action through the X server, then frames enough for the window to read it.
  void pointer(const std::string& actions) {
    SDL_PumpEvents();
    ASSERT_EQ(std::system(("xdotool " + actions).c_str()), 0) << actions;
    for (int i = 0; i < 200; ++i) {  // the server may take a moment on a busy machine
      SDL_PumpEvents();
      if (SDL_HasEvents(SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP)) break;
      SDL_Delay(5);
    }
    frames(2);
  }
  // Screen coordinates: the window's place on the X screen plus the logical point (one pixel each).
  void move_to(engine::Vector2 at) {
    int left = 0, top = 0;
    SDL_GetWindowPosition(window_->window(), &left, &top);
    pointer("mousemove " + std::to_string(left + int(at.x)) + " " + std::to_string(top + int(at.y)));
  }
  void tap(engine::Vector2 at) {
    move_to(at);
    pointer("mousedown 1");
    pointer("mouseup 1");
  }
  // Presses on `from`, holds still until the tile is picked up, moves to `to` and lets go there.
  void drag(engine::Vector2 from, engine::Vector2 to) {
    move_to(from);
    pointer("mousedown 1");
    frames(static_cast<int>(EquipSlot::kHoldToDrag * 60) + 2);
    for (int i = 1; i <= 5; ++i) move_to(from + (to - from) * (i / 5.0));
    pointer("mouseup 1");
  }

  static engine::Vector2 centre(const engine::Control* control) {
    engine::Rect2 r = control->global_rect();
    return r.position + r.size / 2;
  }

  EquipmentsWindow* open_sword_window(std::int64_t creep = 1) {
    auto made = tree.scenes().instance(EquipmentsWindow::kScenePath);
    dynamic_cast<CreepWindow&>(*made).open_for_creep(creep, "sword");
    auto* window = static_cast<EquipmentsWindow*>(screen->add_child(std::move(made)));
    frames(2);
    return window;
  }
  EquipSlot* tile_of(std::int64_t id) { return find_item_tile(tree, id); }
  EquipmentRecord& own(std::int64_t id) { return own_item(*state, id); }
  ConfirmationWindow* dialog_of(engine::Node& owner) {
    for (engine::Node* child : owner.children())
      if (auto* found = dynamic_cast<ConfirmationWindow*>(child); found && !found->is_queued_for_deletion()) return found;
    return nullptr;
  }

  // Draws a frame and checks that the box holds more than `least` pixels unlike the panel's colour
  // (text, tiles, buttons); the shot is kept under CREEPLINE_SHOTS_DIR if set.
  void expect_drawn(const std::string& name, engine::Rect2 box, const engine::Panel& panel, int least) {
    frames(3);
    const char* keep = std::getenv("CREEPLINE_SHOTS_DIR");
    std::filesystem::path file = std::filesystem::path(keep ? keep : services.data_folder().string()) / (name + ".png");
    ASSERT_TRUE(renderer_->screenshot(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(shot);
    const engine::Color c = panel.background;
    int differing = 0;
    for (int y = int(box.position.y); y < int(box.end().y); ++y)
      for (int x = int(box.position.x); x < int(box.end().x); ++x) {
        const Uint8* px = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        differing += std::abs(px[0] - int(c.r * 255)) + std::abs(px[1] - int(c.g * 255)) + std::abs(px[2] - int(c.b * 255)) > 60;
      }
    SDL_FreeSurface(shot);
    EXPECT_GT(differing, least) << name;
  }

  engine::TestServices services;
  engine::SceneTree& tree = services.tree;
  Global* state = nullptr;
  CreepScreenProbe* screen = nullptr;
  bool has_xdotool_ = false;

 private:
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::RenderAssets> assets_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::unique_ptr<engine::SdlInput> input_;
};

TEST_F(EquipmentInWindow, PointerEquipsRecyclesEndsDragsAndLevelsUp) {
  if (!has_xdotool_) GTEST_SKIP() << "xdotool is not installed (tools/deps installs it)";
  own(2001);
  own(2002);
  own(2003);
  state->player_resources.gold = encrypt(1'000'000);
  EquipmentsWindow* window = open_sword_window();

  // The use button equips.
  tap(centre(tile_of(2001)));
  EXPECT_EQ(window->slot_item(), 2001);
  EXPECT_EQ(state->Units.find(1)->sword, 2001);

  // A drag onto the slot equips.
  drag(centre(tile_of(2002)), centre(window->get_node<engine::Control>("Panel/EquipedSlot")));
  EXPECT_EQ(window->slot_item(), 2002);
  EXPECT_FALSE(state->is_draging);

  // A drop elsewhere ends the drag: no recycle area, nothing changed.
  drag(centre(tile_of(2003)), {560, 1010});
  EXPECT_FALSE(state->is_draging);
  EXPECT_FALSE(window->get_node<engine::Control>("Panel/RecycleArea")->visible);
  EXPECT_EQ(window->slot_item(), 2002);

  // A drop on the recycle area asks; Cancel keeps the item.
  drag(centre(tile_of(2003)), centre(window->get_node<engine::Control>("Panel/Stats")));
  ConfirmationWindow* dialog = dialog_of(*window);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->props.equipment_id, 2003);
  tap(centre(dialog->find_child("Cancel") ? static_cast<engine::Control*>(dialog->find_child("Cancel")) : nullptr));
  frames(30);
  EXPECT_EQ(dialog_of(*window), nullptr);
  EXPECT_NE(owned_item(*state, 2003), nullptr);

  // Holding the level-up button levels up more than once.
  move_to(centre(window->get_node<engine::Control>("Panel/LevelUp")));
  pointer("mousedown 1");
  frames(60);
  pointer("mouseup 1");
  EXPECT_GT(decrypt(owned_item(*state, 2002)->level), 2);
}

TEST_F(EquipmentInWindow, EveryItemOwnedTheForgePanelAndTheColourPickerAreDrawn) {
  for (const char* kind : {"sword", "shield", "boots", "accessory"}) {
    const std::optional<EquipmentTable> table = build_equipment_table(kind);
    state->available_equips.insert(state->available_equips.end(), table->begin(), table->end());
  }
  ASSERT_EQ(state->available_equips.size(), 355u);
  state->Units.find(1)->sword = 2141;
  EquipmentsWindow* window = open_sword_window();
  // The panel's figures and buttons, and the list's tiles.
  expect_drawn("equipment_window_all_items", {{40, 100}, {500, 300}}, *window->panel(), 5000);
  expect_drawn("equipment_window_all_items", {{40, 460}, {500, 500}}, *window->panel(), 20000);
  window->queue_free();

  state->player_resources.blood = encrypt(100'000);
  auto* runes = static_cast<Runes*>(tree.root()->add_child(tree.scenes().instance(Runes::kScenePath)));
  frames(2);
  ASSERT_TRUE(engine::ui_testing::press(runes->get_node<engine::Control>("CreateButton")));
  state->runes_to_be_created = {2001, 993, {}, 994};
  expect_drawn("forge_panel", {{40, 100}, {500, 600}}, *runes->get_node<engine::Panel>("CreateRune"), 10000);
  runes->queue_free();

  auto made = tree.scenes().instance(ColorChangeWindow::kScenePath);
  dynamic_cast<CreepWindow&>(*made).open_for_creep(41, "");
  auto* picker = static_cast<ColorChangeWindow*>(screen->add_child(std::move(made)));
  frames(2);
  expect_drawn("colour_picker", {{40, 470}, {496, 500}}, *picker->panel(), 20000);
}

}  // namespace
}  // namespace game
