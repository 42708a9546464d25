/*
 * Registers the mystic mode's five scene types with the registry passed in; a further scene type
 * of this mode needs its own line here.
 */
#include "game/mystic/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/mystic/boss_damage_mystic.h"
#include "game/mystic/mystic.h"
#include "game/mystic/mystic_boss.h"
#include "game/mystic/mystic_power_up.h"
#include "game/mystic/mystic_select_screen.h"

namespace game {

void register_mystic_scenes(engine::SceneRegistry& registry) {
  registry.add<MysticSelectScreen>();
  registry.add<Mystic>();
  registry.add<MysticBoss>();
  registry.add<BossDamageMystic>();
  registry.add<MysticPowerUp>();
}

}  // namespace game
