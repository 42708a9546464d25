// What a player sees of the welcome screen, the game shell and the options window: each is drawn in a
// real window and its screenshot read back.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/render/render_assets.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/services/test_services.h"
#include "engine/ui/button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_testing.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/shell/game_scene.h"
#include "game/shell/menu_entries.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace game {
namespace {

constexpr int kWindowHeight = 1024;  // one window pixel per logical unit

struct Shot {
  SDL_Surface* surface = nullptr;
  ~Shot() {
    if (surface) SDL_FreeSurface(surface);
  }
  // Pixels in the box that differ clearly from `colour`.
  int differing(engine::Rect2 box, engine::Color colour) const {
    const int r = int(colour.r * 255 + 0.5), g = int(colour.g * 255 + 0.5), b = int(colour.b * 255 + 0.5);
    int count = 0;
    for (int y = int(box.position.y); y < int(box.end().y); ++y) {
      for (int x = int(box.position.x); x < int(box.end().x); ++x) {
        const auto* px = pixel(x, y);
        count += std::abs(px[0] - r) + std::abs(px[1] - g) + std::abs(px[2] - b) > 60;
      }
    }
    return count;
  }
  // Pixels in the box that differ clearly between this shot and `other`.
  int changed_from(const Shot& other, engine::Rect2 box) const {
    int count = 0;
    for (int y = int(box.position.y); y < int(box.end().y); ++y) {
      for (int x = int(box.position.x); x < int(box.end().x); ++x) {
        const auto* a = pixel(x, y);
        const auto* b = other.pixel(x, y);
        count += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
      }
    }
    return count;
  }
  const Uint8* pixel(int x, int y) const { return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4; }
};

class ScreensWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = engine::SdlWindow::open({"game screens", kWindowHeight, false}, &error);
    ASSERT_TRUE(window_) << error;
    assets_ = std::make_unique<engine::RenderAssets>(engine::test_assets_folder());
    renderer_ = std::make_unique<engine::SdlRenderer>(*window_, *assets_);
    install_game(tree);
    engine::GuiRouter::install(tree);
  }

  // Draws `frames` frames and reads the screenshot back (kept under CREEPLINE_SHOTS_DIR if set).
  void shoot(const std::string& name, Shot& shot, int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      services.step();
      renderer_->draw(tree);
    }
    const char* keep = std::getenv("CREEPLINE_SHOTS_DIR");
    std::filesystem::path file = std::filesystem::path(keep ? keep : services.data_folder().string()) / (name + ".png");
    ASSERT_TRUE(renderer_->screenshot(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    shot.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(shot.surface);
    ASSERT_EQ(shot.surface->h, kWindowHeight);
  }

  // The game scene of a returning player with a name, so no first-visit window covers it.
  Game& open_shell_of_a_known_player() {
    PlayData record;
    record.id = "player-1";
    record.terms = true;
    save(tree).save_play_data(record);
    global(tree).player_name = "Viewer";
    Game& shell = open_game_scene(tree);
    services.step();
    return shell;
  }

  engine::TestServices services;
  engine::SceneTree& tree = services.tree;
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::RenderAssets> assets_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

TEST_F(ScreensWindow, WelcomeScreenShowsTheTermsOverTheChoices) {
  services.http().on("getCurrentVersion", engine::ScriptedTransport::reply(200, R"({"data":[{"android":1.75}]})"));
  open_welcome_scene(tree);
  Shot shot;
  shoot("welcome", shot);
  auto* terms = tree.root()->get_node<engine::Panel>("WelcomeScreen/Disclaimer");
  ASSERT_TRUE(terms && terms->visible);
  // The terms text and its two buttons stand out of the panel.
  EXPECT_GT(shot.differing({{48, 300}, {480, 60}}, terms->background), 200);
  EXPECT_GT(shot.differing({{138, 640}, {300, 64}}, terms->background), 2000);

  // Once accepted, the three sign-in choices show.
  ASSERT_TRUE(engine::ui_testing::press(tree, "WelcomeScreen/Disclaimer/Accept"));
  Shot choices;
  shoot("welcome_choices", choices);
  EXPECT_FALSE(terms->visible);
  EXPECT_GT(choices.differing({{138, 560}, {300, 232}}, terms->background), 20000);
}

TEST_F(ScreensWindow, ShellShowsItsBottomMenuAndSwitchesScreens) {
  Game& shell = open_shell_of_a_known_player();
  const engine::Color backdrop = engine::Color::rgb8(0, 0, 0);
  Shot before;
  shoot("shell", before);
  const auto& entries = menu_entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const engine::Rect2 cell = shell.get_node<engine::Button>("PlayerUi/Control/Bottom/" + std::string(entries[i].button))->global_rect();
    EXPECT_GT(before.differing(cell, backdrop), int(cell.size.x * cell.size.y / 2)) << entries[i].button;
  }

  // A tap on Shop opens its screen and greys its own button out.
  auto* shop = shell.get_node<engine::Button>("PlayerUi/Control/Bottom/ShopButton");
  const engine::Rect2 cell = shop->global_rect();
  engine::ui_testing::click_at(tree, cell.position + cell.size / 2);
  Shot after;
  shoot("shell_shop", after);
  EXPECT_TRUE(shop->disabled);
  EXPECT_EQ(global(tree).game_state, Constants::SHOP);
  EXPECT_GT(after.changed_from(before, cell), int(cell.size.x * cell.size.y / 4));
}

TEST_F(ScreensWindow, OptionsWindowDrawsOverTheShell) {
  Game& shell = open_shell_of_a_known_player();
  shell.get_node<engine::Node>("Scenes")->add_child(tree.scenes().instance("Scenes/Options"));
  Shot shot;
  shoot("options", shot);
  auto* panel = tree.root()->get_node<engine::Panel>("Game/Scenes/Options/Panel");
  ASSERT_TRUE(panel);
  EXPECT_TRUE(tree.paused());
  // Title, language buttons and the close button are drawn on the panel.
  EXPECT_GT(shot.differing({{44, 94}, {488, 36}}, panel->background), 100);
  EXPECT_GT(shot.differing({{48, 176}, {480, 52}}, panel->background), 3000);
  EXPECT_GT(shot.differing({{238, 880}, {100, 56}}, panel->background), 1000);
}

}  // namespace
}  // namespace game
