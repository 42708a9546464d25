/*
 * Registers the raid and its reward window, so both can be found through the registry.
 */
#include "game/raid/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/raid/dragon_raid.h"
#include "game/raid/dragon_reward.h"

namespace game {

void register_raid_scenes(engine::SceneRegistry& registry) {
  registry.add<DragonRaid>();
  registry.add<DragonReward>();
}

}  // namespace game
