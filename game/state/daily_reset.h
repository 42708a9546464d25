#pragma once
// The daily reset at 08:00 UTC and the totems' day count. One rule serves the shell's server
// clock, the idle reward's server clock and the on-screen countdown.

#include <cstdint>

#include "engine/services/clock.h"
#include "game/numbers/number.h"
#include "game/state/backend.h"
#include "game/state/records.h"

namespace engine {
class SceneTree;
}

namespace game {

class Global;

inline constexpr std::int64_t kResetHourUtc = 8;

// Days since 1970-01-01 of a calendar date; out-of-range days and months carry over.
std::int64_t day_number(std::int64_t year, std::int64_t month, std::int64_t day);

struct TimeToReset {
  std::int64_t hour = 0, minute = 0, second = 0;
  bool operator==(const TimeToReset&) const = default;
};
// From now until the next 08:00:00 UTC after now: at least one second, at most 24 hours.
TimeToReset time_to_next_reset(std::int64_t unix_seconds);
TimeToReset time_to_next_reset(const engine::Clock& clock);

// Stores the reply's date and time as `server_date` and `server_time`; false (nothing changed)
// when the reply carries no readable date and time.
bool set_server_clock(Global& global, const backend::UnixTimeReply& reply);

// After a server clock reply: records the server date and time as the last reset when none is
// recorded, then runs the reset when the last one is a day old (from 08:00, or at any hour when
// it happened in the hour after midnight) or older. True when it reset.
bool check_daily_reset(engine::SceneTree& tree, Number server_time_ms);

// The reset check on `server_date` and `server_time` against the last reset.
bool validate_reset_time(engine::SceneTree& tree, Number time);
// The server path's reset: quests dated `time`, daily counters cleared, the last reset recorded.
void reset(engine::SceneTree& tree, Number time);
// Dates the daily quests and clears them and the daily fast-forward claim.
void update_quests(engine::SceneTree& tree, Number time);
// The countdown's reset from the device's UTC clock; it also takes a day off the totems.
void countdown_reset(engine::SceneTree& tree);

// Takes at most one day off each running totem whose day is due.
void reset_totems(Global& global, const engine::Clock& clock);
void reset_totems(engine::SceneTree& tree);

// The platform's date and time as the player state keeps it (a totem's last day, for one).
DateTimeRecord date_time_record(const engine::DateTime& date_time);

}  // namespace game
