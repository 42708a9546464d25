/*
 * Fills the scene registry with the battle's scenes, so that they can be created without their
 * callers naming the classes. Most types are registered as they are, while a campaign map needs
 * its stage number and so gets a factory per stage.
 */
#include "game/battle/scenes.h"

#include <memory>
#include <string>

#include "game/battle/bullet.h"
#include "game/battle/campaign_level.h"
#include "game/battle/damage_display.h"
#include "game/battle/dead_bodies.h"
#include "game/battle/gates.h"
#include "game/battle/gold_chest.h"
#include "game/battle/leaf_med.h"
#include "game/battle/level_map_handler.h"
#include "game/battle/level_transition.h"
#include "game/battle/poision.h"
#include "game/battle/potion_bar.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/battle/unit_sender.h"

namespace game {

void register_battle_scenes(engine::SceneRegistry& registry) {
  registry.add<Unit>();
  registry.add<Tower>();
  registry.add<Bullet>();
  registry.add<Poision>();
  registry.add<PotionBar>();
  registry.add<DamageDisplay>();
  registry.add<DeadBodies>();
  registry.add<LeafMed>();
  registry.add<Gates>();
  registry.add<GoldChest>();
  registry.add<UnitSender>();
  registry.add<Main>();
  registry.add<LevelTransition>();
  // Stages count from 1 to kStages inclusive. Each factory holds its own copy of the stage,
  // because it runs after this loop has ended.
  for (int stage = 1; stage <= LevelMapHandler::kStages; ++stage)
    registry.add(LevelMapHandler::scene_path(stage), [stage] { return std::make_unique<LevelMapHandler>(stage); });
}

}  // namespace game
