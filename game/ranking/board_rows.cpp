/*
 * Walks the reply's "data" list and builds one display row per object entry, then moves the entry
 * into its row. A reply without such a list gives no rows.
 */
#include "game/ranking/board_rows.h"

#include <algorithm>

#include "game/state/document_limits.h"
#include "game/state/document_values.h"

namespace game::ranking {

std::vector<RankRowData> board_rows(pvp::Board board, engine::Variant reply, std::int64_t now_ms,
                                    std::string_view own_name) {
  std::vector<RankRowData> rows;
  engine::Dictionary* body = reply.dictionary_ptr();
  engine::Variant* listed = body ? body->find("data") : nullptr;
  engine::VariantArray* entries = listed ? listed->array_ptr() : nullptr;
  if (!entries) return rows;
  rows.reserve(entries->size());
  for (engine::Variant& entry : *entries) {
    if (!entry.is_dictionary()) continue;
    RankRowData row;
    // Counted from the rows kept, so a skipped entry leaves no gap: the next one takes its place
    // number.
    row.player_pos = static_cast<std::int64_t>(rows.size()) + 1;
    const engine::Variant* document = doc::field(entry, "data");
    row.player_name = shown_name(doc::text(doc::field(document, "player_name")).value_or(""));
    row.player_level = pvp::board_value_text(board, entry);
    // A missing or negative count shows as 0.
    row.reborned_counter =
        std::max<std::int64_t>(0, doc::whole(doc::field(doc::field(document, "reborn"), "quantity")).value_or(0));
    row.is_online = pvp::is_online(now_ms, doc::whole(doc::field(entry, "updatedAt")).value_or(0));
    // A missing name is nobody's, not the player's own.
    if (!row.player_name.empty() && row.player_name == own_name) row.is_online = row.self_player = true;
    // Must stay the last use of `entry`: `document` points into it, and the move empties it.
    row.data = std::make_shared<const engine::Variant>(std::move(entry));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace game::ranking
