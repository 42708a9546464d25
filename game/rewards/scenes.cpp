#include "game/rewards/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/rewards/confirmation_window.h"

namespace game {

void register_rewards_scenes(engine::SceneRegistry& registry) { registry.add<ConfirmationWindow>(); }

}  // namespace game
