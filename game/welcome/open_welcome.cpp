/*
 * Prepares a tree for the first scene and adds the welcome screen last, so that the singletons it
 * uses and the scenes its buttons open are already in place.
 */
#include "game/welcome/open_welcome.h"

#include "engine/scene/scene_tree.h"
#include "game/shell/account/account_scenes.h"
#include "game/shell/account/identity_client.h"
#include "game/shell/open_game.h"
#include "game/state/singletons.h"
#include "game/welcome/welcome_screen.h"

namespace game {

WelcomeScreen& open_welcome_scene(engine::SceneTree& tree) {
  if (!tree.root()->get_node("Global")) install_singletons(tree);
  identity_client(tree);
  register_shell_scenes(tree.scenes());
  register_account_scenes(tree.scenes());
  return *tree.root()->add_child_new<WelcomeScreen>();
}

}  // namespace game
