// The daily reset at 08:00 UTC from the server clock and from the countdown, the time left until
// it, and the totems' day count.

#include "engine/scene/timer.h"
#include "engine/ui/label.h"
#include "game/shell/reset_count_down.h"
#include "game/state/daily_reset.h"
#include "shell_fixture.h"

namespace game {
namespace {

// Gives whole seconds since the Unix epoch, reading the arguments as UTC. The scripted server
// replies below carry milliseconds instead, so the two must not be mixed.
std::int64_t unix_at(int year, int month, int day, int hour, int minute, int second = 0) {
  engine::DateTime utc;
  utc.year = year;
  utc.month = month;
  utc.day = day;
  utc.hour = hour;
  utc.minute = minute;
  utc.second = second;
  return engine::unix_from_utc_datetime(utc);
}

class DailyResetTest : public ShellTest {
 protected:
  // Dirties every counter the reset clears.
  void play_a_day() {
    // The goal is written back unchanged; progress and both flags become non-zero or true, so a
    // reset has something to clear in every quest.
    for (auto& entry : quests(tree).daily.quests.entries()) entry.quest = {3, entry.quest.goal, true, true};
    state->fast_forward.daily_claimed = true;
    for (AsciiNumber& wins : state->daily_bosses) wins = encrypt(2);
    state->player_dungeon.times_played = 4;
    state->dragon_raid.times_played = 5;
    state->daily_gem_droped = 90;
  }
  // One counter still dirty is enough for false, so true means that all of them were cleared.
  bool counters_cleared() {
    for (const auto& entry : quests(tree).daily.quests.entries()) {
      if (entry.quest.current != 0 || entry.quest.completed || entry.quest.claimed) return false;
    }
    // Boss wins are stored encrypted and have to be decrypted before they can be compared with
    // zero.
    for (const AsciiNumber& wins : state->daily_bosses)
      if (decrypt(wins) != 0) return false;
    return !state->fast_forward.daily_claimed && state->player_dungeon.times_played == 0 &&
           state->dragon_raid.times_played == Number(0) && state->daily_gem_droped == Number(0);
  }
  // Puts a server clock straight into the state, where check_daily_reset reads it, with no request
  // involved.
  void reply_at(ServerDate date, ServerTime time) {
    state->server_date = date;
    state->server_time = time;
  }
};

TEST_F(DailyResetTest, ServerClockResetsFromEightOnTheNextDay) {
  struct Case {
    const char* name;
    ServerDate last;
    ServerTime last_time;
    ServerDate now;
    ServerTime now_time;
    bool resets;
  };
  // One calendar day after the last reset, the hour decides: 07:59:59 is too early, 08:00:00 is
  // due. Two or more days later any hour will do, so 28 February to 1 March at 07:00 resets in
  // 2024, with the 29th between, but not in 2025. A last reset at 00:40 came before that day's
  // 08:00, so the next day is due even at 03:00. The same day or an earlier date never resets.
  const Case cases[] = {
      {"next day 07:59", {2026, 3, 14}, {9, 0, 0}, {2026, 3, 15}, {7, 59, 59}, false},
      {"next day 08:00", {2026, 3, 14}, {9, 0, 0}, {2026, 3, 15}, {8, 0, 0}, true},
      {"month end 07:00", {2026, 1, 31}, {10, 0, 0}, {2026, 2, 1}, {7, 0, 0}, false},
      {"month end 08:00", {2026, 1, 31}, {10, 0, 0}, {2026, 2, 1}, {8, 0, 0}, true},
      {"year end", {2025, 12, 31}, {10, 0, 0}, {2026, 1, 1}, {8, 0, 0}, true},
      {"leap day is a day", {2024, 2, 28}, {10, 0, 0}, {2024, 2, 29}, {7, 0, 0}, false},
      {"day after the leap day", {2024, 2, 28}, {10, 0, 0}, {2024, 3, 1}, {7, 0, 0}, true},
      {"no leap day in 2025", {2025, 2, 28}, {10, 0, 0}, {2025, 3, 1}, {7, 0, 0}, false},
      {"last reset at 00:40", {2026, 3, 14}, {0, 40, 0}, {2026, 3, 15}, {3, 0, 0}, true},
      {"three days away", {2026, 3, 14}, {9, 0, 0}, {2026, 3, 17}, {1, 0, 0}, true},
      {"same day", {2026, 3, 14}, {9, 0, 0}, {2026, 3, 14}, {23, 0, 0}, false},
      {"clock set back", {2026, 3, 14}, {9, 0, 0}, {2026, 3, 10}, {12, 0, 0}, false},
  };
  for (const Case& c : cases) {
    // Needed in each round, since a round that resets leaves the counters at zero.
    play_a_day();
    state->last_reset_server_date = c.last;
    state->last_reset_server_time = c.last_time;
    reply_at(c.now, c.now_time);
    // The second argument is the time stamp a reset writes to the daily quests, checked below as
    // their created value.
    EXPECT_EQ(check_daily_reset(tree, 1'000), c.resets) << c.name;
    EXPECT_EQ(counters_cleared(), c.resets) << c.name;
    if (c.resets) {
      EXPECT_EQ(quests(tree).daily.created, 1'000) << c.name;
      EXPECT_EQ(state->last_reset_server_date->day, c.now.day) << c.name;
      EXPECT_EQ(state->last_reset_server_time->hour, c.now_time.hour) << c.name;
      // A second reply the same day finds the reset recorded.
      play_a_day();
      // The reset moved the last-reset record to the server clock, so the same clock now counts as
      // the same day and the dirty counters stay.
      EXPECT_FALSE(check_daily_reset(tree, 2'000)) << c.name;
    }
  }
}

// With no earlier reset to compare with, the check cannot tell whether a day has passed. It stores
// the server clock as the starting point and leaves the counters alone.
TEST_F(DailyResetTest, FirstServerClockOnlyRecordsTheLastReset) {
  play_a_day();
  reply_at({2026, 3, 15}, {12, 0, 0});
  EXPECT_FALSE(check_daily_reset(tree, 1'000));
  EXPECT_FALSE(counters_cleared());
  EXPECT_EQ(state->last_reset_server_date->day, 15);
  EXPECT_EQ(state->last_reset_server_time->hour, 12);
}

TEST_F(DailyResetTest, AutosaveClockReplyRunsTheCheck) {
  state->last_reset_server_date = ServerDate{2026, 3, 14};
  state->last_reset_server_time = ServerTime{9, 0, 0};
  // Quests that already have a date keep start-up from asking for the clock, so the reply handled
  // below is the one get_unix() asked for.
  quests(tree).daily.created = 1;
  services.http().on("getUnixTime", engine::ScriptedTransport::reply(200, unix_time_body(1'773'561'600'000, "2026-03-15T08:00:00.000Z")));
  open_game();
  play_a_day();
  game->get_unix();
  step(2);
  EXPECT_TRUE(counters_cleared());
  EXPECT_EQ(state->server_date->month, 3);
  // On this path created takes the reply's milliseconds as they are.
  EXPECT_EQ(quests(tree).daily.created, 1'773'561'600'000);
  // A failed reply changes nothing.
  services.http().on("getUnixTime", engine::ScriptedTransport::reply(503, "{}"));
  // The first reply moved the record to 15 March. Set back to the 1st, a reset is due again by the
  // server clock still in the state, so the counters survive only if a failed reply does not run
  // the check.
  state->last_reset_server_date = ServerDate{2026, 3, 1};
  play_a_day();
  game->get_unix();
  step(2);
  EXPECT_FALSE(counters_cleared());
}

TEST_F(DailyResetTest, TimeToNextReset) {
  struct Case {
    int hour, minute, second;
    TimeToReset left;
  };
  // At exactly 08:00:00 a full 24 hours are left, never zero. For 21:15 there are 2:45 to midnight
  // plus 8 hours, which makes 10:45.
  const Case cases[] = {{7, 59, 30, {0, 0, 30}}, {8, 0, 0, {24, 0, 0}}, {21, 15, 0, {10, 45, 0}}, {7, 59, 59, {0, 0, 1}}};
  for (const Case& c : cases) {
    EXPECT_EQ(time_to_next_reset(unix_at(2026, 3, 15, c.hour, c.minute, c.second)), c.left) << c.hour << ":" << c.minute;
  }
}

TEST_F(DailyResetTest, CountdownResetsWhenItReachesZero) {
  // The clock is set before the countdown is created, because it works out its starting time from
  // it: 23:00 to 08:00 is 9 hours.
  services.clock().set(static_cast<double>(unix_at(2026, 3, 15, 23, 0)));
  auto* countdown = tree.root()->add_child_new<ResetCountDown>();
  auto* label = countdown->get_node<engine::Label>("Hour");
  const std::string prefix = services.translation().tr("QUESTS_RESET_MESSAGE");
  EXPECT_EQ(label->text, prefix + "9:00:00");
  auto* seconds = countdown->get_node<engine::Timer>("Seconds");
  // 32,399 ticks leave one second. The clock stands still meanwhile, so the label counts ticks and
  // does not read the time again.
  for (int i = 0; i < 9 * 3600 - 1; ++i) seconds->timeout.emit();
  EXPECT_EQ(label->text, prefix + "0:00:01");
  play_a_day();
  TotemState& green = *state->totems.find("green");
  green.quantity = 2;
  // The fourth value is the day of the week, so this is Saturday the 14th at 10:00.
  green.last_consume_date = DateTimeRecord{2026, 3, 14, 6, 10, 0, 0, false};
  // Moved before the last tick, since the reset takes its date, its hour and the quests' stamp
  // from this clock.
  services.clock().set(static_cast<double>(unix_at(2026, 3, 16, 8, 0)));
  seconds->timeout.emit();
  // The tick that reaches zero starts the next countdown at once and already shows it one second
  // in.
  EXPECT_EQ(label->text, prefix + "23:59:59");
  EXPECT_TRUE(counters_cleared());
  EXPECT_EQ(quests(tree).daily.created, unix_at(2026, 3, 16, 8, 0));  // seconds on this path
  EXPECT_EQ(state->last_reset_server_date->day, 16);
  EXPECT_EQ(state->last_reset_server_time->hour, 8);
  // Two calendar days have gone by, yet one call takes one day: 2 becomes 1.
  EXPECT_EQ(green.quantity, 1);
}

TEST_F(DailyResetTest, TotemsLoseAtMostOneDayPerCall) {
  struct Case {
    const char* name;
    std::int64_t quantity;
    std::optional<DateTimeRecord> last;
    std::int64_t now;
    std::optional<ServerTime> last_reset;
    std::int64_t quantity_after;
  };
  // Saturday at 15:20; the 6 is the weekday, not the hour.
  const DateTimeRecord at_1520{2026, 3, 14, 6, 15, 20, 0, false};
  // On the next day only the hour counts: consumed at 15:20, a day is taken from 15:00 on and not
  // at 14:59. A last reset at 00:30 lets it go as early as 01:00. After three days the loss is
  // still one, and a totem with no days left or no date is not touched.
  const Case cases[] = {
      {"next day before the hour", 3, at_1520, unix_at(2026, 3, 15, 14, 59), std::nullopt, 3},
      {"next day from the hour", 3, at_1520, unix_at(2026, 3, 15, 15, 0), std::nullopt, 2},
      {"next day, last reset after midnight", 3, at_1520, unix_at(2026, 3, 15, 1, 0), ServerTime{0, 30, 0}, 2},
      {"three days away", 3, at_1520, unix_at(2026, 3, 17, 2, 0), std::nullopt, 2},
      {"same day", 3, at_1520, unix_at(2026, 3, 14, 23, 0), std::nullopt, 3},
      {"no days left", 0, at_1520, unix_at(2026, 3, 17, 2, 0), std::nullopt, 0},
      {"never consumed", 3, std::nullopt, unix_at(2026, 3, 17, 2, 0), std::nullopt, 3},
  };
  for (const Case& c : cases) {
    TotemState& red = *state->totems.find("red");
    red.quantity = c.quantity;
    red.last_consume_date = c.last;
    // Written in every round, so that the 00:30 of one case does not carry over into the next.
    state->last_reset_server_time = c.last_reset;
    services.clock().set(static_cast<double>(c.now));
    reset_totems(tree);
    EXPECT_EQ(red.quantity, c.quantity_after) << c.name;
    // The date moves to the current clock when a day was taken, which is what holds back a second
    // loss on the same day.
    if (c.quantity_after != c.quantity) {
      engine::DateTime now = services.clock().utc_datetime();
      EXPECT_EQ(red.last_consume_date->day, now.day) << c.name;
      EXPECT_EQ(red.last_consume_date->hour, now.hour) << c.name;
    }
  }
}

}  // namespace
}  // namespace game
