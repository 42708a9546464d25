#include "app/first_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/shell/game_scene.h"
#include "game/state/document_values.h"
#include "tests/game/welcome/welcome_fixture.h"

namespace game {
namespace {

using engine::ScriptedTransport;

// Long enough for the shell's local save and its first autosave to the back end.
constexpr double kPastTheAutosave = 130;

// The scene=Game start, from a stored guest whose name and level live only in one of the two copies
// (the local file lags behind the server after a name change the shell posted but had not saved).
class SceneGameStartTest : public WelcomeTest {
 protected:
  SceneGameStartTest() {
    services.settings().set("scene", "Game");
    script_version();
  }

  // The document the state would post, with the name "Keeper" and level 50 when `named`.
  engine::Variant document(bool named) {
    const std::string kept_name = state->player_name;
    const std::int64_t kept_level = state->currentLevel;
    state->player_name = named ? "Keeper" : "";
    state->currentLevel = named ? 50 : 1;
    engine::Variant out = state->prepare_data_to_update();
    state->player_name = kept_name;
    state->currentLevel = kept_level;
    return out;
  }

  std::string stored_name() {
    std::optional<PlayData> record = save(tree).load_play_data();
    if (!record) return "(no file)";
    return doc::text(doc::field(doc::field(record->data, "data"), "player_name")).value_or("(none)");
  }

  // Starts with that reply to the document request: the shell opens on the merged player, and what
  // it then saves, locally and to the back end, names the player.
  void start_and_check(const std::string& user_info_reply) {
    services.http().on("getUserInfo", ScriptedTransport::reply(200, user_info_reply));
    app::create_first_scene(tree);
    step(3);
    ASSERT_TRUE(game_scene());
    run_for(kPastTheAutosave);
    EXPECT_EQ(state->player_name, "Keeper");
    EXPECT_EQ(state->currentLevel, 50);
    EXPECT_EQ(stored_name(), "Keeper");
    std::vector<engine::Variant> posts = bodies_to("updateUserInfo");
    ASSERT_FALSE(posts.empty());
    for (const engine::Variant& post : posts) {
      EXPECT_EQ(doc::text(doc::field(doc::field(post, "data"), "player_name")), std::optional<std::string>("Keeper"));
    }
  }
};

TEST_F(SceneGameStartTest, TheShellOpensOverTheServersCopyWhenItIsAhead) {
  write_play_data("player-7", "", true, true, document(false));
  start_and_check(user_info_body(document(true)));
}

TEST_F(SceneGameStartTest, TheShellOpensOverTheLocalCopyWhenTheServerHasNone) {
  write_play_data("player-7", "", true, true, document(true));
  start_and_check("{\"status\":0}");
}

TEST_F(SceneGameStartTest, WithoutTheDocumentNothingOpensAndNothingIsOverwritten) {
  const struct {
    const char* name;
    const char* file;  // the play-data file's bytes, written raw; nullptr: a stored player
  } cases[] = {{"no answer from the server", nullptr}, {"an unreadable play-data file", "not a value file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestServices run;
    install_game(run.tree);
    run.settings().set("scene", "Game");
    run.http().on("getCurrentVersion", ScriptedTransport::reply(200, version_body("1.75")));
    if (c.file) {
      std::ofstream(run.data_folder() / "play3.data", std::ios::binary) << c.file;
    } else {
      PlayData record;
      record.id = "player-7";
      record.logged = true;
      record.terms = true;
      record.data = document(true);
      ASSERT_TRUE(save(run.tree).save_play_data(record));
    }
    app::create_first_scene(run.tree);
    run.step(static_cast<int>(kPastTheAutosave * 10), 0.1);
    EXPECT_FALSE(run.tree.root()->get_node("Game"));
    EXPECT_TRUE(run.http().requests_to("updateUserInfo").empty());
    if (!c.file) {
      std::optional<PlayData> kept = save(run.tree).load_play_data();
      ASSERT_TRUE(kept);
      EXPECT_EQ(doc::text(doc::field(doc::field(kept->data, "data"), "player_name")), std::optional<std::string>("Keeper"));
    }
  }
}

// A quit between two saves: the shell wrote the file on its first screen and posted at its autosave,
// then the player was paid and the game was stopped. The quit's save makes that file the newest copy,
// so the next start reads it over the server's copy from the autosave.
TEST_F(SceneGameStartTest, WhatThePlayerGotJustBeforeAQuitIsThereAtTheNextStart) {
  write_play_data("player-7", "", true, true, document(true));
  start_and_check(user_info_body(document(true)));
  state->receive_gold(21040, true);
  save_before_quit(tree);
  ASSERT_FALSE(bodies_to("updateUserInfo").empty());
  const engine::Variant server_copy = bodies_to("updateUserInfo").back();

  engine::TestServices next;
  install_game(next.tree);
  for (const char* file : {"play3.data", "backup.data"}) {
    std::filesystem::copy_file(services.data_folder() / file, next.data_folder() / file,
                               std::filesystem::copy_options::overwrite_existing);
  }
  next.settings().set("scene", "Game");
  next.http().on("getCurrentVersion", ScriptedTransport::reply(200, version_body("1.75")));
  next.http().on("getUserInfo", ScriptedTransport::reply(200, user_info_body(server_copy)));
  app::create_first_scene(next.tree);
  next.step(3);
  ASSERT_TRUE(next.tree.root()->get_node("Game"));
  EXPECT_EQ(global(next.tree).get_gold(), state->get_gold());
}

// Until the shell opens the state holds the defaults; a quit then leaves the stored player alone.
TEST_F(SceneGameStartTest, AQuitBeforeTheShellOpensWritesNothing) {
  write_play_data("player-7", "", true, true, document(true));
  app::create_first_scene(tree);
  step(3);
  ASSERT_FALSE(game_scene());
  save_before_quit(tree);
  EXPECT_EQ(stored_name(), "Keeper");
}

}  // namespace
}  // namespace game
