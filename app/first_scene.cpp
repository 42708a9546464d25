#include "app/first_scene.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/settings.h"
#include "game/boot/first_scenes.h"

namespace app {

namespace {
// "Game" skips the welcome screen and opens the game scene with the local play data, for looking at
// the shell (screenshots); anything else starts the game as a player does.
constexpr const char* kSceneSetting = "scene";
}  // namespace

void create_first_scene(engine::SceneTree& tree) {
  const auto* settings = tree.service<engine::Settings>();
  const std::string scene = settings ? settings->get_string(kSceneSetting) : std::string();
  if (scene == "Game") {
    game::open_game_scene(tree);
    return;
  }
  if (!scene.empty()) engine::log_error("unknown first scene \"" + scene + "\"; starting at the welcome screen");
  game::open_welcome_scene(tree);
}

}  // namespace app
