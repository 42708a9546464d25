/*
 * Registers the three boards, the row and the player details by type, so that the scene registry
 * knows each of them.
 */
#include "game/ranking/scenes.h"

#include "engine/scene/scene_registry.h"
#include "game/ranking/leaderboard.h"
#include "game/ranking/player_details.h"
#include "game/ranking/rank_row.h"

namespace game {

void register_ranking_scenes(engine::SceneRegistry& registry) {
  registry.add<Raking>();
  registry.add<PVPRanking>();
  registry.add<DragonRaidRaking>();
  registry.add<RankRow>();
  registry.add<PlayerDetails>();
}

}  // namespace game
