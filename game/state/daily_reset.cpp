/*
 * Clears the daily state once a day has turned. On the server path set_server_clock stores a
 * reply, check_daily_reset fills in a missing last reset, validate_reset_time compares the two and
 * reset does the clearing. countdown_reset works from the device's UTC clock without asking
 * whether a reset is due, and also charges the totems. Both paths write the same last-reset date
 * and time in Global, so a countdown reset also moves the day on which the server path is next
 * due.
 */
#include "game/state/daily_reset.h"

#include "engine/scene/scene_tree.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/services_access.h"

namespace game {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Integer division cuts toward zero, so one is taken off when a remainder is left and the signs
// differ: -1 / 86400 gives day -1, not day 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The daily counters that every reset path clears after the quests.
void clear_daily_counters(engine::SceneTree& tree) {
  utils(tree).reset_daily_bosses();
  Global& state = global(tree);
  state.player_dungeon.times_played = 0;
  state.dragon_raid.times_played = 0;
  state.daily_gem_droped = 0;
}

}  // namespace

std::int64_t day_number(std::int64_t year, std::int64_t month, std::int64_t day) {
  engine::DateTime date;
  date.year = static_cast<int>(year);
  date.month = static_cast<int>(month);
  date.day = static_cast<int>(day);
  return floor_div(engine::unix_from_utc_datetime(date), kSecondsPerDay);
}

TimeToReset time_to_next_reset(std::int64_t unix_seconds) {
  const std::int64_t reset_offset = kResetHourUtc * 3600;
  std::int64_t into_day = unix_seconds - floor_div(unix_seconds, kSecondsPerDay) * kSecondsPerDay;
  // At 09:00 into_day is 32400, so left is 28800 - 32400 = -3600, and a day more makes it
  // 23:00:00. At exactly 08:00 left is 0 and becomes a full 24 hours.
  std::int64_t left = reset_offset - into_day;
  if (left <= 0) left += kSecondsPerDay;
  return {left / 3600, (left % 3600) / 60, left % 60};
}

TimeToReset time_to_next_reset(const engine::Clock& clock) { return time_to_next_reset(clock.unix_seconds()); }

bool set_server_clock(Global& global, const backend::UnixTimeReply& reply) {
  // Both halves must be there before either is stored, so the date and time never come from
  // different replies.
  if (!reply.date || !reply.clock) return false;
  global.server_date = reply.date;
  global.server_time = reply.clock;
  return true;
}

bool check_daily_reset(engine::SceneTree& tree, Number server_time_ms) {
  Global& state = global(tree);
  if (!state.server_date || !state.server_time) return false;
  if (!state.last_reset_server_date || !state.last_reset_server_time) {
    state.last_reset_server_date = state.server_date;
    state.last_reset_server_time = state.server_time;
  }
  // A last reset filled in just above lies on the current day, so this check then returns false
  // and the first reply only sets the starting point.
  return validate_reset_time(tree, server_time_ms);
}

bool validate_reset_time(engine::SceneTree& tree, Number time) {
  Global& state = global(tree);
  if (!state.server_date || !state.server_time || !state.last_reset_server_date || !state.last_reset_server_time) {
    return false;
  }
  const ServerDate& last = *state.last_reset_server_date;
  const ServerDate& now = *state.server_date;
  std::int64_t next = day_number(last.year, last.month, last.day) + 1;
  std::int64_t current = day_number(now.year, now.month, now.day);
  // After a reset on the 10th at 09:00, the 11th is due from 08:00 and the 12th at any hour. After
  // one at 00:30 on the 10th, the 11th is due from midnight.
  bool due = current > next ||
             (current == next && (state.server_time->hour >= kResetHourUtc || state.last_reset_server_time->hour == 0));
  if (due) reset(tree, time);
  return due;
}

void reset(engine::SceneTree& tree, Number time) {
  update_quests(tree, time);
  Global& state = global(tree);
  state.last_reset_server_date = state.server_date;
  state.last_reset_server_time = state.server_time;
  clear_daily_counters(tree);
}

void update_quests(engine::SceneTree& tree, Number time) {
  Global& state = global(tree);
  state.update_quests_created(time);
  state.fast_forward.daily_claimed = false;
  for (auto& entry : quests(tree).daily.quests.entries()) {
    entry.quest.current = 0;
    entry.quest.completed = false;
    entry.quest.claimed = false;
  }
}

void countdown_reset(engine::SceneTree& tree) {
  const engine::Clock& clock = clock_of(tree);
  Global& state = global(tree);
  engine::DateTime now = clock.utc_datetime();
  state.last_reset_server_date = ServerDate{now.year, now.month, now.day};
  state.last_reset_server_time = ServerTime{now.hour, now.minute, now.second};
  update_quests(tree, clock.unix_seconds());
  clear_daily_counters(tree);
  // Must follow the writes above: reset_totems reads the hour of the last reset, which is now this
  // reset's own hour.
  reset_totems(state, clock);
}

DateTimeRecord date_time_record(const engine::DateTime& d) {
  return {d.year, d.month, d.day, d.weekday, d.hour, d.minute, d.second, d.dst};
}

void reset_totems(Global& global, const engine::Clock& clock) {
  engine::DateTime now = clock.utc_datetime();
  std::int64_t today = day_number(now.year, now.month, now.day);
  bool last_reset_after_midnight = global.last_reset_server_time && global.last_reset_server_time->hour == 0;
  for (TotemState& totem : global.totems.values) {
    if (totem.quantity <= 0 || !totem.last_consume_date) continue;
    const DateTimeRecord& last = *totem.last_consume_date;
    std::int64_t next = day_number(last.year, last.month, last.day) + 1;
    // A totem charged on the 10th at 15:40 is due on the 11th from 15:00, as only hours are
    // compared, and on the 12th at any hour.
    bool due = today > next || (today == next && (now.hour >= last.hour || last_reset_after_midnight));
    if (!due) continue;
    totem.quantity -= 1;
    // Moving the date to now, not to `next`, is why several days away cost a single day.
    totem.last_consume_date = date_time_record(now);
  }
}

void reset_totems(engine::SceneTree& tree) { reset_totems(global(tree), clock_of(tree)); }

}  // namespace game
