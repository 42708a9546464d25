#include "app/first_scene.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/settings.h"
#include "game/boot/first_scenes.h"
#include "game/welcome/welcome_screen.h"

namespace app {

namespace {
// "Game" goes on into the game scene without waiting for the touch to start, for looking at the
// shell (screenshots); anything else starts the game as a player does.
constexpr const char* kSceneSetting = "scene";
}  // namespace

void create_first_scene(engine::SceneTree& tree) {
  const auto* settings = tree.service<engine::Settings>();
  const std::string scene = settings ? settings->get_string(kSceneSetting) : std::string();
  if (!scene.empty() && scene != "Game") {
    engine::log_error("unknown first scene \"" + scene + "\"; starting at the welcome screen");
  }
  // Even scene=Game passes through the welcome screen: the shell saves as soon as it runs, locally
  // and to the server, so it may only open once the player's document is merged in.
  game::open_welcome_scene(tree).start_when_ready = scene == "Game";
}

}  // namespace app
