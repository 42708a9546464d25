/*
 * Checks the conversion between Unix seconds and calendar records in both directions, then the
 * validity checks and the two clocks. Conversion accepts fields outside their ranges and carries
 * them over, while the validity functions refuse them, so input that must be a real date needs the
 * check first. The fixed clock makes time-dependent code repeatable, and the system clock can only
 * be compared with itself.
 */
#include "engine/services/clock.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it must sit in the namespace of DateTime
// and not in the unnamed one below.
void PrintTo(const DateTime& d, std::ostream* out) {
  *out << d.year << "-" << d.month << "-" << d.day << " wd" << d.weekday << " " << d.hour << ":" << d.minute << ":"
       << d.second << (d.dst ? " dst" : "");
}

namespace {

struct UtcCase {
  std::int64_t unix_seconds;
  DateTime expected;
};

TEST(ClockTest, UtcRecordsOfUnixTimes) {
  // The fourth field is the weekday, counted from Sunday as 0. The epoch was a Thursday, 4, and
  // 951782400 is 11016 days later: (4 + 11016) % 7 = 2, a Tuesday. Second -1 needs division that
  // rounds down, because truncation would put it on 1 January 1970.
  const UtcCase cases[] = {
      {0, {1970, 1, 1, 4, 0, 0, 0, false}},
      {951782400, {2000, 2, 29, 2, 0, 0, 0, false}},            // leap day of a century leap year
      {1709251199, {2024, 2, 29, 4, 23, 59, 59, false}},        // last second of a leap day
      {1709251200, {2024, 3, 1, 5, 0, 0, 0, false}},
      {1704067199, {2023, 12, 31, 0, 23, 59, 59, false}},       // year end
      {1704067200, {2024, 1, 1, 1, 0, 0, 0, false}},
      {1581768000, {2020, 2, 15, 6, 12, 0, 0, false}},
      {-1, {1969, 12, 31, 3, 23, 59, 59, false}},               // before 1970
      {4102444800, {2100, 1, 1, 5, 0, 0, 0, false}},            // 2100 is no leap year...
      {4107456000, {2100, 2, 28, 0, 0, 0, 0, false}},           // ...so 28 February is followed...
      {4107542400, {2100, 3, 1, 1, 0, 0, 0, false}},            // ...by 1 March
  };
  for (const UtcCase& c : cases) {
    SCOPED_TRACE(c.unix_seconds);
    EXPECT_EQ(utc_datetime_from_unix(c.unix_seconds), c.expected);
    EXPECT_EQ(unix_from_utc_datetime(c.expected), c.unix_seconds);
  }
}

TEST(ClockTest, OutOfRangeFieldsCarryOver) {
  EXPECT_EQ(unix_from_utc_datetime({2024, 1, 32, 0, 0, 0, 0, false}), unix_from_utc_datetime({2024, 2, 1, 0, 0, 0, 0, false}));
  // Month 13 of 2023 is January 2024. The weekday is given as 0 although that day was a Monday, so
  // the field has no part in the result.
  EXPECT_EQ(unix_from_utc_datetime({2023, 13, 1, 0, 0, 0, 0, false}), 1704067200);
  EXPECT_EQ(unix_from_utc_datetime({2024, 3, 0, 0, 0, 0, 0, false}), unix_from_utc_datetime({2024, 2, 29, 0, 0, 0, 0, false}));
}

// The extreme ints a hostile file can put in a record carry over without overflowing.
TEST(ClockTest, ExtremeFieldsCarryOverWithoutOverflow) {
  constexpr int kLowest = std::numeric_limits<int>::min();
  // 2000 × 12 + (kLowest − 1) months is month 4 of year −178954971.
  EXPECT_EQ(unix_from_utc_datetime({2000, kLowest, 1, 0, 0, 0, 0, false}),
            unix_from_utc_datetime({-178954971, 4, 1, 0, 0, 0, 0, false}));
  // Day 1 means no shift, hence the - 1. The widening comes before the subtraction, which would
  // overflow an int at its lowest value.
  EXPECT_EQ(unix_from_utc_datetime({2000, 1, kLowest, 0, 0, 0, 0, false}),
            unix_from_utc_datetime({2000, 1, 1, 0, 0, 0, 0, false}) + (std::int64_t{kLowest} - 1) * 86400);
}

TEST(ClockTest, CalendarDatesAndTimesOfDay) {
  struct Case {
    // The fields are 64-bit so that the table can hold a month of 2147483648, one more than the
    // largest int.
    std::int64_t year, month, day;
    bool valid;
  };
  const Case dates[] = {
      {2024, 2, 29, true},  {2023, 2, 29, false}, {2000, 2, 29, true},         {2100, 2, 29, false},
      {2026, 12, 31, true}, {2026, 4, 31, false}, {2026, 13, 1, false},        {2026, 0, 1, false},
      {2026, 1, 0, false},  {1, 1, 1, true},      {9999, 12, 31, true},        {10000, 1, 1, false},
      {0, 1, 1, false},     {2026, 2147483648, 1, false}, {2026, -2147483648, 1, false},
  };
  for (const Case& c : dates) EXPECT_EQ(is_calendar_date(c.year, c.month, c.day), c.valid) << c.year << "-" << c.month << "-" << c.day;
  EXPECT_TRUE(is_time_of_day(0, 0, 0));
  // Second 60 is allowed for leap seconds, 61 is not.
  EXPECT_TRUE(is_time_of_day(23, 59, 60));
  EXPECT_FALSE(is_time_of_day(24, 0, 0));
  EXPECT_FALSE(is_time_of_day(12, 60, 0));
  EXPECT_FALSE(is_time_of_day(12, 0, 61));
  EXPECT_FALSE(is_time_of_day(-1, 0, 0));
}

TEST(ClockTest, FixedClockStandsStillUntilMoved) {
  // This is a quarter second before the end of 2023 in UTC. With the offset of 3600 seconds the
  // local record is already in 2024. The fraction .75 is exact in binary, so the milliseconds come
  // out exact as well.
  FixedClock clock(1704067199.75, 3600);
  EXPECT_EQ(clock.unix_seconds(), 1704067199);
  EXPECT_EQ(clock.unix_time_ms(), 1704067199750);
  EXPECT_EQ(clock.utc_datetime().year, 2023);
  EXPECT_EQ(clock.local_datetime(), (DateTime{2024, 1, 1, 1, 0, 59, 59, false}));  // one hour east of UTC

  clock.advance(0.25);
  EXPECT_EQ(clock.utc_datetime(), (DateTime{2024, 1, 1, 1, 0, 0, 0, false}));
  clock.set(0);
  EXPECT_EQ(clock.unix_time_ms(), 0);
}

TEST(ClockTest, SystemClockAgreesWithItself) {
  SystemClock clock;
  const double now = clock.unix_time();
  // A plausibility bound: 1.7e9 falls in November 2023.
  EXPECT_GT(now, 1.7e9);
  const DateTime utc = clock.utc_datetime();
  // The clock is read twice and the record has no fraction, so the two may differ slightly.
  EXPECT_NEAR(static_cast<double>(unix_from_utc_datetime(utc)), now, 2.0);
  // West of UTC, the local year can lag by one around New Year.
  EXPECT_GE(clock.local_datetime().year, utc.year - 1);
}

}  // namespace
}  // namespace engine
