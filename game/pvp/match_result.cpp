/*
 * Settling a match takes separate calls: settle only computes the score change and the stones,
 * count raises a tally and record_match appends to the history. None of the three calls another,
 * so a caller that wants all the effects makes each call. The two text functions only format a
 * date.
 */
#include "game/pvp/match_result.h"

#include <string>

namespace game::pvp {

namespace {
constexpr std::int64_t kFullWinPoints = 15;
constexpr std::int64_t kLossPoints = 25;
constexpr std::int64_t kWinStones = 75, kLossStones = 15, kDrawStones = 5;
}  // namespace

std::int64_t win_points(std::int64_t own_score, std::int64_t enemy_score) {
  if (own_score > enemy_score) return kFullWinPoints;
  std::int64_t gap = enemy_score - own_score;
  if (gap <= kFullWinPoints) return kFullWinPoints;
  // Dividing before multiplying keeps the result even: a gap of 17 gives 5 * 2 = 10, where 17 * 2
  // / 3 would give 11.
  return gap / 3 * 2;
}

Settlement settle(Outcome outcome, std::int64_t own_score, std::int64_t enemy_score) {
  switch (outcome) {
    case Outcome::win: return {win_points(own_score, enemy_score), kWinStones};
    case Outcome::loss: return {-kLossPoints, kLossStones};
    case Outcome::draw: return {0, kDrawStones};
  }
  return {};
}

void count(PvpStats& stats, Outcome outcome) {
  switch (outcome) {
    case Outcome::win: ++stats.win; break;
    case Outcome::loss: ++stats.lose; break;
    case Outcome::draw: ++stats.draw; break;
  }
}

void record_match(PvpDungeon& dungeon, MatchRecord record) {
  if (dungeon.matches.size() >= kHistoryLength) {
    // Erasing size - 10 + 1 entries leaves nine, so the append ends at ten: a history of 10 loses
    // one, one of 12 loses three.
    dungeon.matches.erase(dungeon.matches.begin(),
                          dungeon.matches.begin() + static_cast<std::ptrdiff_t>(dungeon.matches.size() - kHistoryLength + 1));
  }
  dungeon.matches.push_back(std::move(record));
}

std::string history_date_text(const DateTimeRecord& when) {
  std::string minute = (when.minute < 10 ? "0" : "") + std::to_string(when.minute);
  return std::to_string(when.day) + "/" + std::to_string(when.month) + "/" + std::to_string(when.year) + " - " +
         std::to_string(when.hour) + ":" + minute;
}

std::string match_id(const DateTimeRecord& when) {
  std::string id;
  // No part is padded or separated: 14:03:05 on 7/4/2026 gives "1435742026".
  for (std::int64_t part : {when.hour, when.minute, when.second, when.day, when.month, when.year}) id += std::to_string(part);
  return id;
}

}  // namespace game::pvp
