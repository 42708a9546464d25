// The raid drawn in a real SDL window under Xvfb: the road, the creeps walking it and the dragon
// mid-run, then the reward window over the field. Set CREEPLINE_SHOTS_DIR to keep the shots.

#include <gtest/gtest.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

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
#include "game/raid/dragon_raid.h"
#include "game/raid/dragon_reward.h"
#include "game/raid/raid_layout.h"
#include "game/shell/game_scene.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace game {
namespace {

class RaidInWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = engine::SdlWindow::open({"raid", 1024, false}, &error);
    ASSERT_TRUE(window_) << error;
    assets_ = std::make_unique<engine::RenderAssets>(engine::test_assets_folder());
    renderer_ = std::make_unique<engine::SdlRenderer>(*window_, *assets_);
    install_game(tree);
    engine::GuiRouter::install(tree);
    PlayData record;
    record.id = "player-1";
    record.terms = true;
    save(tree).save_play_data(record);
    global(tree).player_name = "Viewer";
    game_ = &open_game_scene(tree);
    services.step();
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      services.step();
      renderer_->draw(tree);
    }
  }

  // Pixels in the box that differ clearly from the colour at its first pixel.
  int varied_pixels(const std::string& name, engine::Rect2 box) {
    const char* keep = std::getenv("CREEPLINE_SHOTS_DIR");
    const std::filesystem::path file =
        std::filesystem::path(keep ? keep : services.data_folder().string()) / (name + ".png");
    EXPECT_TRUE(renderer_->screenshot(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    EXPECT_TRUE(loaded);
    if (!loaded) return 0;
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto at = [shot](int x, int y) { return static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4; };
    const Uint8* base = at(int(box.position.x), int(box.position.y));
    int count = 0;
    for (int y = int(box.position.y); y < int(box.end().y); ++y)
      for (int x = int(box.position.x); x < int(box.end().x); ++x) {
        const Uint8* px = at(x, y);
        count += std::abs(px[0] - base[0]) + std::abs(px[1] - base[1]) + std::abs(px[2] - base[2]) > 60;
      }
    SDL_FreeSurface(shot);
    return count;
  }

  engine::TestServices services;
  engine::SceneTree& tree = services.tree;
  Game* game_ = nullptr;
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::RenderAssets> assets_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

TEST_F(RaidInWindow, TheRaidMidRunAndItsRewardWindowAreDrawn) {
  auto made = tree.scenes().instance_as<DragonRaid>(std::string(DragonRaid::kScenePath));
  ASSERT_TRUE(made);
  DragonRaid* raid = game_->scenes()->add_child(std::move(made));
  frames(600);  // ten seconds in: creeps on the road, the dragon firing
  EXPECT_FALSE(tree.nodes_in_group("Creeps").empty());
  EXPECT_GT(varied_pixels("raid_mid_run", {{0, 100}, {576, 700}}), 2000);

  for (int i = 0; i < 60 * 120 && !raid->proccessed_reward; ++i) frames(1);
  ASSERT_TRUE(raid->proccessed_reward);
  EXPECT_GT(varied_pixels("raid_reward", {{58, 300}, {460, 380}}), 300);
}

}  // namespace
}  // namespace game
