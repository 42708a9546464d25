#include "app/first_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/scene_tree.h"
#include "engine/services/test_services.h"
#include "engine/ui/gui_router.h"
#include "game/boot/install_game.h"
#include "game/shell/game_scene.h"
#include "game/shell/shell_layout.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/singletons.h"
#include "game/welcome/welcome_screen.h"

namespace app {
namespace {

using game::PlayData;

// What a stored player's play-data file holds after an earlier run: a name, gems, a flag, a level.
void store_player(engine::TestServices& run) {
  game::install_game(run.tree);
  game::Global& player = game::global(run.tree);
  player.player_name = "Keeper";
  player.player_resources.gem = game::encrypt(210);
  player.country_code = "pt";
  player.currentLevel = 50;
  PlayData record;
  record.id = "stored-player";
  record.terms = true;
  record.logged = true;
  record.data = player.prepare_data_to_update();
  ASSERT_TRUE(game::save(run.tree).save_play_data(record));
}

// Long enough for the shell's local save and its first autosave to the back end.
void run_past_the_autosave(engine::TestServices& run) {
  constexpr double kSeconds = game::shell_layout::kAutoSaveServerPeriod + game::shell_layout::kSaveDelay + 1;
  run.step(static_cast<int>(kSeconds * 10), 0.1);
}

class FirstSceneTest : public ::testing::Test {
 protected:
  FirstSceneTest() {
    engine::GuiRouter::install(tree);
    services.settings().set("scene", "Game");
  }

  // The stored player of an earlier run, copied into this run's data folder.
  void with_stored_player() {
    engine::TestServices earlier;
    store_player(earlier);
    std::filesystem::copy_file(earlier.data_folder() / "play3.data", services.data_folder() / "play3.data");
  }


  engine::TestServices services;
  engine::SceneTree& tree = services.tree;
};

TEST_F(FirstSceneTest, GameSceneOpensOverTheStoredPlayerAndSavesThatPlayerBack) {
  with_stored_player();
  create_first_scene(tree);
  ASSERT_NE(tree.root()->get_node("Game"), nullptr);
  run_past_the_autosave(services);

  std::optional<PlayData> stored = game::save(tree).load_play_data();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->id, "stored-player");
  game::Global& reread = game::global(tree);
  reread.player_name.clear();
  reread.read_and_update_global_variables(engine::Variant(engine::Dictionary{{"data", stored->data}}), true);
  EXPECT_EQ(reread.player_name, "Keeper");
  EXPECT_EQ(reread.get_gems(), 210);
  EXPECT_EQ(reread.country_code, std::optional<std::string>("pt"));

  auto posts = services.http().requests_to("updateUserInfo");
  ASSERT_FALSE(posts.empty());
  for (const auto& post : posts) EXPECT_NE(post.body.find("Keeper"), std::string::npos);
}

TEST_F(FirstSceneTest, GameSceneWithoutAReadableStoredPlayerStartsAtTheWelcomeScreen) {
  struct Case {
    const char* name;
    const char* file;  // the play-data file's bytes; nullptr for none
  } cases[] = {{"no file", nullptr}, {"broken file", "not a value file"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestServices run;
    engine::GuiRouter::install(run.tree);
    run.settings().set("scene", "Game");
    if (c.file) std::ofstream(run.data_folder() / "play3.data", std::ios::binary) << c.file;
    create_first_scene(run.tree);
    EXPECT_EQ(run.tree.root()->get_node("Game"), nullptr);
    EXPECT_NE(run.tree.root()->get_node("WelcomeScreen"), nullptr);
    run_past_the_autosave(run);
    EXPECT_TRUE(run.http().requests_to("updateUserInfo").empty());
  }
}

}  // namespace
}  // namespace app
