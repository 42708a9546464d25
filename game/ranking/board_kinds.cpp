/*
 * Defines the three boards as plain data. RankingBoard later calls the stored member function on
 * Global to build its ranking request.
 */
#include "game/ranking/board_kinds.h"

#include "game/state/global.h"

namespace game::ranking {

const BoardKind kEndlessBoard{pvp::Board::endless, "MODES_ENDLESS_DUNGEON", "RANK_LEVEL", &Global::get_ranking_url};
const BoardKind kPvpBoard{pvp::Board::pvp, "MODES_PVP", "RANK_SCORE", &Global::get_pvp_ranking_url};
const BoardKind kDragonRaidBoard{pvp::Board::dragon_raid, "MODES_DRAGON_RAID", "RANK_HIGH_SCORE",
                                 &Global::get_dragon_raid_ranking_url};

}  // namespace game::ranking
