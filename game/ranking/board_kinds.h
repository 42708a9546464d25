#pragma once
// The three leaderboards are one family: they differ in title, back-end call and the value each
// row shows.

#include <string_view>

#include "game/pvp/rank_rows.h"
#include "game/state/backend_call.h"

namespace game {
class Global;
}

namespace game::ranking {

struct BoardKind {
  pvp::Board board;
  std::string_view title_key;
  std::string_view value_key;  // the value column's caption
  backend::Call (Global::*call)() const;
};

extern const BoardKind kEndlessBoard;
extern const BoardKind kPvpBoard;
extern const BoardKind kDragonRaidBoard;

}  // namespace game::ranking
