#include "app/first_scene.h"

#include <string>

#include "app/placeholder_screen.h"
#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/settings.h"
#include "game/shell/open_game.h"

namespace app {

namespace {
// Which screen to open: "Game" for the game scene; the placeholder screen otherwise.
constexpr const char* kSceneSetting = "scene";
}  // namespace

void create_first_scene(engine::SceneTree& tree) {
  const auto* settings = tree.service<engine::Settings>();
  std::string scene = settings ? settings->get_string(kSceneSetting) : std::string();
  if (scene == "Game") {
    game::open_game_scene(tree);
    return;
  }
  if (!scene.empty()) engine::log_error("unknown first scene \"" + scene + "\"; showing the placeholder screen");
  tree.root()->add_child_new<PlaceholderScreen>();
}

}  // namespace app
