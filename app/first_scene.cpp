#include "app/first_scene.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/settings.h"
#include "game/boot/first_scenes.h"
#include "game/boot/install_game.h"
#include "game/state/stored_player.h"

namespace app {

namespace {
// "Game" skips the welcome screen and opens the game scene with the stored player, for looking at
// the shell (screenshots); anything else starts the game as a player does.
constexpr const char* kSceneSetting = "scene";
}  // namespace

void create_first_scene(engine::SceneTree& tree) {
  const auto* settings = tree.service<engine::Settings>();
  const std::string scene = settings ? settings->get_string(kSceneSetting) : std::string();
  if (scene == "Game") {
    // The shell saves as soon as it runs: without the stored player in, it would write the defaults
    // over the play-data file and the server copy.
    game::install_game(tree);
    if (game::load_stored_player(tree)) {
      game::open_game_scene(tree);
      return;
    }
    engine::log_error("scene=Game needs a stored player, and no readable one is there; starting at the welcome screen");
  } else if (!scene.empty()) {
    engine::log_error("unknown first scene \"" + scene + "\"; starting at the welcome screen");
  }
  game::open_welcome_scene(tree);
}

}  // namespace app
