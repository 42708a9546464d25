/*
 * Adds the four PVP screens, the menu, the own dungeon, the opponent search and the match result,
 * to the registry it is given.
 */
#include "game/pvp/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/pvp/player_challenge.h"
#include "game/pvp/pvp_select_screen.h"
#include "game/pvp/result_pvp_match.h"
#include "game/pvp/searching.h"

namespace game {

void register_pvp_scenes(engine::SceneRegistry& registry) {
  registry.add<PVPSelectScreen>();
  registry.add<PlayerChallenge>();
  registry.add<searching>();
  registry.add<ResultPVPMatch>();
}

}  // namespace game
