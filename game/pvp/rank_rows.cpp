/*
 * Turns raw ranking data into what a leaderboard row shows: a medal, an online mark and a value
 * text. The functions are independent and keep no state; missing values become 0 rather than
 * errors.
 */
#include "game/pvp/rank_rows.h"

#include <array>

#include "game/state/document_values.h"
#include "game/state/number_format.h"

namespace game::pvp {

namespace {
constexpr std::array<Medal, 3> kMedals = {{
    {"Sprites/UI/Ranking/icon_rank_gd.png", "gold"},
    {"Sprites/UI/Ranking/icon_rank_sv.png", "silver"},
    {"Sprites/UI/Ranking/icon_rank_bz.png", "sandybrown"},
}};

Number number_or_zero(const engine::Variant* value) { return doc::number(value).value_or(Number(0)); }
}  // namespace

std::optional<Medal> medal_for_place(std::int64_t place) {
  // Both ends are checked before the cast to an unsigned index; place 1 maps to index 0 and place
  // 3 to index 2.
  if (place < 1 || place > static_cast<std::int64_t>(kMedals.size())) return std::nullopt;
  return kMedals[static_cast<std::size_t>(place - 1)];
}

// An age of exactly 3,600,000 ms already counts as offline.
bool is_online(std::int64_t now_ms, std::int64_t updated_at_ms) { return now_ms - updated_at_ms < kOnlineMilliseconds; }

std::string board_value_text(Board board, const engine::Variant& entry) {
  // The endless board reads its numbers from the entry itself; the other two look inside the
  // entry's data document.
  const engine::Variant* document = doc::field(entry, "data");
  switch (board) {
    case Board::endless:
      return std::to_string(doc::whole(doc::field(entry, "level")).value_or(0)) + " - " +
             std::to_string(doc::whole(doc::field(entry, "sublevel")).value_or(0));
    case Board::pvp: return format_number(number_or_zero(doc::field(document, "pvpScore")));
    case Board::dragon_raid:
      return format_number(number_or_zero(doc::field(doc::field(document, "dragon_raid"), "high_score")));
  }
  return {};
}

}  // namespace game::pvp
