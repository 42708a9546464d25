/*
 * Fills the tree's scene registry and then starts the game scene. Each path is paired with a small
 * factory, so a screen can ask for a window by path without including its class. The singletons go
 * in first, the paths second and the Game node last, so both are in place when Game enters the
 * tree.
 */
#include "game/shell/open_game.h"

#include "engine/scene/scene_tree.h"
#include "game/shell/account/account_scenes.h"
#include "game/shell/backdrops.h"
#include "game/shell/faq.h"
#include "game/shell/game_scene.h"
#include "game/shell/gift.h"
#include "game/shell/idle_reward.h"
#include "game/shell/promo_code.h"
#include "game/shell/reset_count_down.h"
#include "game/shell/resources_labels.h"
#include "game/shell/screen_factory.h"
#include "game/shell/transitions.h"
#include "game/state/singletons.h"

namespace game {

namespace {

template <class Scene>
void add_scene(engine::SceneRegistry& registry, std::string path) {
  // The lambda captures nothing, so it stays valid after this call returns, and unique_ptr passes
  // ownership of each new scene to the caller.
  registry.add(std::move(path), [] { return std::make_unique<Scene>(); });
}

}  // namespace

void register_shell_scenes(engine::SceneRegistry& registry) {
  add_scene<IdleReward>(registry, "Scenes/IdleReward");
  add_scene<GiftWindow>(registry, "Scenes/GiftWindow");
  add_scene<PromoCode>(registry, std::string(scene_path::kPromoCode));
  add_scene<ResetCountDown>(registry, "Scenes/ResetCountDown");
  add_scene<Resources>(registry, "Scenes/Resources");
  add_scene<FAQ>(registry, "Scenes/FAQ");
  add_scene<FAQItem>(registry, std::string(scene_path::kFaqItem));
  add_scene<FullBlackToTransition>(registry, "Scenes/FullBlackToTransition");
  add_scene<TrasitionEffect>(registry, "Scenes/TrasitionEffect");
  add_scene<TrasitionShader>(registry, "Scenes/TrasitionShader");
  add_scene<Black>(registry, "Scenes/Black");
  add_scene<DefaultBackGround>(registry, "Scenes/DefaultBackGround");
  add_scene<backgroundResponsive>(registry, "Scenes/backgroundResponsive");
  add_scene<Header>(registry, "Scenes/Header");
}

Game& open_game_scene(engine::SceneTree& tree) {
  // A Global that is already under the root is kept, and with it a player document loaded
  // beforehand.
  if (!tree.root()->get_node("Global")) install_singletons(tree);
  register_shell_scenes(tree.scenes());
  register_account_scenes(tree.scenes());
  return *tree.root()->add_child_new<Game>();
}

}  // namespace game
