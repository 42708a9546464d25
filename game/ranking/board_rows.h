#pragma once
// A leaderboard reply turned into the rows it shows: place, name, value, rebirths, online state
// and the own-row mark, each row keeping the entry its details window reads.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "game/pvp/rank_rows.h"

namespace game::ranking {

struct RankRowData {
  std::int64_t player_pos = 1;
  std::string player_name = "Name";
  std::string player_level = "1-1";
  std::int64_t reborned_counter = 0;
  bool is_online = true;
  bool self_player = false;
  std::shared_ptr<const engine::Variant> data;  // the ranking entry, with that player's document
};

// The rows of the reply's "data" list, best first, from place 1. Entries that are no object take no
// place; `now_ms` is the server's time. The reply is taken apart, not copied.
std::vector<RankRowData> board_rows(pvp::Board board, engine::Variant reply, std::int64_t now_ms,
                                    std::string_view own_name);

}  // namespace game::ranking
