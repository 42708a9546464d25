#pragma once
// A real SDL window under Xvfb for the window tests: the game's tree drawn frame by frame, and its
// screenshots read back as pixels.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/render_assets.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/services/test_services.h"
#include "engine/ui/gui_router.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/shell/game_scene.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace game {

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

}  // namespace game
