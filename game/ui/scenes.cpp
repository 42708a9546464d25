#include "game/ui/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/ui/backdrops.h"

namespace game {

void register_ui_scenes(engine::SceneRegistry& registry) {
  registry.add<Black>();
  registry.add<DefaultBackGround>();
  registry.add<backgroundResponsive>();
  registry.add<Header>();
}

}  // namespace game
