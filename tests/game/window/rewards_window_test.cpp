// The rewards screens drawn in a real window and played with pointer taps: a legendary box bought in
// the shop through its confirmation window and opened on the lucky boxes screen, the prize screen
// with its six prizes, the quests screen and the shop's free deals.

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
#include "engine/ui/ui_testing.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/rewards/chest.h"
#include "game/rewards/prize.h"
#include "game/shell/game_scene.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"

namespace game {
namespace {

constexpr int kWindowHeight = 1024;  // one window pixel per logical unit

class RewardsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = engine::SdlWindow::open({"rewards screens", kWindowHeight, false}, &error);
    ASSERT_TRUE(window_) << error;
    assets_ = std::make_unique<engine::RenderAssets>(engine::test_assets_folder());
    renderer_ = std::make_unique<engine::SdlRenderer>(*window_, *assets_);
    install_game(tree);
    engine::GuiRouter::install(tree);
    services.http().on("saveTrackEvent", engine::ScriptedTransport::reply(200, "{}"));
    PlayData record;
    record.id = "player-1";
    record.terms = true;
    save(tree).save_play_data(record);
    global(tree).player_name = "Viewer";
    shell_ = &open_game_scene(tree);
    services.step();
  }

  // Draws a few frames and keeps the screenshot (under CREEPLINE_SHOTS_DIR if set); gives the
  // number of pixels in the box that are not the colour of its first pixel.
  int shoot(const std::string& name, engine::Rect2 box, int frames = 20) {
    for (int i = 0; i < frames; ++i) {
      services.step();
      renderer_->draw(tree);
    }
    const char* keep = std::getenv("CREEPLINE_SHOTS_DIR");
    const std::filesystem::path file = std::filesystem::path(keep ? keep : services.data_folder().string()) / (name + ".png");
    EXPECT_TRUE(renderer_->screenshot(file.string()));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return 0;
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto pixel = [shot](int x, int y) { return static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4; };
    const Uint8* first = pixel(int(box.position.x), int(box.position.y));
    int count = 0;
    for (int y = int(box.position.y); y < int(box.end().y); ++y)
      for (int x = int(box.position.x); x < int(box.end().x); ++x) {
        const Uint8* px = pixel(x, y);
        count += std::abs(px[0] - first[0]) + std::abs(px[1] - first[1]) + std::abs(px[2] - first[2]) > 60;
      }
    SDL_FreeSurface(shot);
    return count;
  }

  // A tap in the middle of the control at that path under the shell.
  void tap(const std::string& path) {
    auto* control = shell_->get_node<engine::Control>(path);
    ASSERT_NE(control, nullptr) << path;
    const engine::Rect2 rect = control->global_rect();
    engine::ui_testing::click_at(tree, rect.position + rect.size / 2);
    services.step();
  }

  engine::TestServices services;
  engine::SceneTree& tree = services.tree;
  Game* shell_ = nullptr;
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::RenderAssets> assets_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

TEST_F(RewardsWindow, ABoxBoughtInTheShopOpensIntoSixPrizes) {
  Global& state = global(tree);
  state.receive_gems(500, true);
  tap("PlayerUi/Control/Bottom/ShopButton");
  tap("Scenes/Shop/ChestButton");
  tap("Scenes/Shop/Chest/huge");
  EXPECT_GT(shoot("shop_confirmation", {{48, 260}, {480, 480}}), 5000);
  tap("Scenes/Shop/ConfirmationWindow/Panel/Confirm");
  EXPECT_EQ(state.get_gems(), 70);
  EXPECT_EQ(state.get_chest("legendary"), 1);
  services.step(30);  // the dialog's closing animation

  tap("PlayerUi/Control/Bottom/ChestButton");
  EXPECT_GT(shoot("lucky_boxes", {{24, 740}, {112, 112}}), 2000);
  tap("Scenes/Chests/legendary/legendary1");
  EXPECT_EQ(state.get_chest("legendary"), 0);
  auto* shown = tree.root()->get_node<prize>("Game/prize");
  ASSERT_NE(shown, nullptr);
  for (std::size_t i = 0; i < prize::kPlaces.size(); ++i) EXPECT_GT(shown->place(i)->child_count(), 0u) << i;
  EXPECT_GT(shoot("six_prizes", {{24, 220}, {528, 440}}, 70), 20000);  // after the opening
  const engine::Rect2 ok = shown->ok_button()->global_rect();
  engine::ui_testing::click_at(tree, ok.position + ok.size / 2);
  services.step(2);
  EXPECT_FALSE(tree.paused());
  EXPECT_EQ(tree.root()->get_node_or_null("Game/prize"), nullptr);
}

TEST_F(RewardsWindow, TheQuestsScreenAndTheFreeDealsDraw) {
  tap("PlayerUi/Control/Bottom/OptionsButton");
  EXPECT_GT(shoot("quests", {{24, 222}, {528, 640}}), 20000);
  tap("PlayerUi/Control/Bottom/ShopButton");
  tap("Scenes/Shop/DailyButton");
  EXPECT_GT(shoot("free_deals", {{24, 176}, {528, 616}}), 20000);
}

}  // namespace
}  // namespace game
