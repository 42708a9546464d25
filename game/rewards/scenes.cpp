/*
 * Hands the rewards scene types, from chests and prizes to the shop and the quest rows, to the
 * caller's SceneRegistry one add call at a time; the registry is borrowed by reference and nothing
 * is kept here.
 */
#include "game/rewards/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/rewards/chest.h"
#include "game/rewards/chests.h"
#include "game/rewards/prize.h"
#include "game/rewards/prize_tiles.h"
#include "game/rewards/quest_row.h"
#include "game/rewards/quests_window.h"
#include "game/rewards/shop.h"
#include "game/rewards/won_prize.h"

namespace game {

void register_rewards_scenes(engine::SceneRegistry& registry) {
  registry.add<Chest>();
  registry.add<Chests>();
  registry.add<prize>();
  registry.add<WonPrize>();
  registry.add<EquipPrize>();
  registry.add<Resource>();
  registry.add<Shop>();
  registry.add<QuestsWindow>();
  registry.add<QuestRow>();
  registry.add<QuestRowProgressive>();
  registry.add<FastForward>();
}

}  // namespace game
