/*
 * Both ways in call install_game before their scene joins the tree, so it can find the singletons
 * and registered scenes from its first moment. The root holds the added scene; callers get a
 * reference.
 */
#include "game/boot/first_scenes.h"

#include "engine/scene/scene_tree.h"
#include "game/account/identity_client.h"
#include "game/boot/install_game.h"
#include "game/shell/game_scene.h"
#include "game/welcome/welcome_screen.h"

namespace game {

Game& open_game_scene(engine::SceneTree& tree) {
  install_game(tree);
  return *tree.root()->add_child_new<Game>();
}

WelcomeScreen& open_welcome_scene(engine::SceneTree& tree) {
  install_game(tree);
  identity_client(tree);
  return *tree.root()->add_child_new<WelcomeScreen>();
}

}  // namespace game
