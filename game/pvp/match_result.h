#pragma once
// How a finished match settles: the score change, the dragon stones, the counters and the
// history of the last matches.

#include <cstdint>
#include <string>

#include "game/state/records.h"

namespace game::pvp {

enum class Outcome { win, loss, draw };

inline constexpr std::size_t kHistoryLength = 10;

// The points a win brings: 15 against a lower score or a gap up to 15, otherwise two thirds of
// the gap rounded down to an even number (so gaps of 16 to 23 bring less than 15).
std::int64_t win_points(std::int64_t own_score, std::int64_t enemy_score);

struct Settlement {
  std::int64_t score_change = 0;
  std::int64_t dragon_stones = 0;
};
Settlement settle(Outcome outcome, std::int64_t own_score, std::int64_t enemy_score);

// Raises the outcome's counter.
void count(PvpStats& stats, Outcome outcome);

// Appends the record, dropping the oldest when the history is full.
void record_match(PvpDungeon& dungeon, MatchRecord record);

// "7/4/2026 - 14:03": only the minute has two digits.
std::string history_date_text(const DateTimeRecord& when);

// The record's id: hour, minute, second, day, month and year run together.
std::string match_id(const DateTimeRecord& when);

}  // namespace game::pvp
