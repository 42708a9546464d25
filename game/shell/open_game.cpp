#include "game/shell/open_game.h"

#include "engine/scene/scene_tree.h"
#include "game/shell/faq.h"
#include "game/shell/game_scene.h"
#include "game/shell/promo_code.h"
#include "game/shell/screen_factory.h"
#include "game/state/singletons.h"

namespace game {

void register_shell_scenes(engine::SceneRegistry& registry) {
  registry.add(std::string(scene_path::kPromoCode), [] { return std::make_unique<PromoCode>(); });
  registry.add(std::string(scene_path::kFaqItem), [] { return std::make_unique<FAQItem>(); });
}

Game& open_game_scene(engine::SceneTree& tree) {
  if (!tree.root()->get_node("Global")) install_singletons(tree);
  register_shell_scenes(tree.scenes());
  return *tree.root()->add_child_new<Game>();
}

}  // namespace game
