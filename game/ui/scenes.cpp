/*
 * Enters the three backdrops, the header and the confirmation dialog in the scene registry, each
 * by its class alone.
 */
#include "game/ui/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/ui/backdrops.h"
#include "game/ui/confirmation_window.h"

namespace game {

void register_ui_scenes(engine::SceneRegistry& registry) {
  registry.add<Black>();
  registry.add<DefaultBackGround>();
  registry.add<backgroundResponsive>();
  registry.add<Header>();
  registry.add<ConfirmationWindow>();
}

}  // namespace game
