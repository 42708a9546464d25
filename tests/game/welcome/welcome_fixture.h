#pragma once
// The welcome screen on a fresh tree with test services: the back end's replies are scripted
// before the screen opens, since it asks for the version at once.

#include <cstdint>
#include <string>

#include "engine/core/json.h"
#include "engine/ui/label.h"
#include "game/boot/first_scenes.h"
#include "game/shell/game_scene.h"
#include "game/welcome/welcome_screen.h"
#include "tests/game/game_tree_fixture.h"

namespace game {

inline std::string version_body(const std::string& version) { return "{\"data\":[{\"android\":" + version + "}]}"; }

// A getUserInfo reply holding `document` (a PlayerDocument) as the stored copy.
inline std::string user_info_body(const engine::Variant& document, int status = 1, bool first_login = false,
                                  long long updated_at = 1700000000000) {
  engine::Dictionary data;
  data.set("first_login", first_login);
  data.set("updatedAt", static_cast<std::int64_t>(updated_at));
  data.set("data", document);
  engine::Dictionary reply;
  reply.set("status", status);
  reply.set("data", std::move(data));
  return engine::print_json(reply);
}

class WelcomeTest : public GameTreeTest {
 protected:
  // The player document the state would post with the dungeon at `level`, the state untouched.
  engine::Variant document_at_level(std::int64_t level, const std::string& language = "en") {
    std::int64_t kept_level = state->currentLevel;
    std::string kept_language = state->options.language;
    state->currentLevel = level;
    state->options.language = language;
    engine::Variant document = state->prepare_data_to_update();
    state->currentLevel = kept_level;
    state->options.language = kept_language;
    return document;
  }

  void script_version(const std::string& version = "1.75") {
    services.http().on("getCurrentVersion", engine::ScriptedTransport::reply(200, version_body(version)));
  }

  WelcomeScreen& open() {
    screen = &open_welcome_scene(tree);
    step(2);
    return *screen;
  }

  template <class T = engine::Control>
  T* node(const std::string& path) {
    return tree.root()->get_node<T>("WelcomeScreen/" + path);
  }
  bool shown(const std::string& path) {
    auto* control = node(path);
    return control && control->is_visible_in_tree();
  }
  Game* game_scene() { return tree.root()->get_node<Game>("Game"); }

  WelcomeScreen* screen = nullptr;
};

}  // namespace game
