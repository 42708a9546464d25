#pragma once
// Wall-clock time: unix time and calendar records in local time and UTC.

#include <cstdint>

namespace engine {

// A calendar date and time. month 1-12, day 1-31, weekday 0 (Sunday) to 6, hour 0-23,
// minute 0-59, second 0-60 (a leap second may show as 60 in local time). dst is true while
// daylight-saving time is in force (always false in UTC).
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int weekday = 4;
  int hour = 0;
  int minute = 0;
  int second = 0;
  bool dst = false;

  bool operator==(const DateTime&) const = default;
};

// The UTC record of a unix time in whole seconds (proleptic Gregorian calendar, any year).
DateTime utc_datetime_from_unix(std::int64_t unix_seconds);
// The unix time of a UTC record; weekday and dst are ignored, out-of-range fields carry over
// (day 32 of January is the 1st of February).
std::int64_t unix_from_utc_datetime(const DateTime& utc);

// Whether outside data names a real date (years 1 to 9999) and a time of day (second 60 for a
// leap second), as a reader checks before any calendar arithmetic.
inline constexpr std::int64_t kFirstCalendarYear = 1;
inline constexpr std::int64_t kLastCalendarYear = 9999;
bool is_calendar_date(std::int64_t year, std::int64_t month, std::int64_t day);
bool is_time_of_day(std::int64_t hour, std::int64_t minute, std::int64_t second);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double unix_time() const = 0;  // seconds since 1970-01-01 00:00 UTC, with fraction
  std::int64_t unix_time_ms() const;
  std::int64_t unix_seconds() const;  // whole seconds, rounded down
  DateTime utc_datetime() const { return utc_datetime_from_unix(unix_seconds()); }
  virtual DateTime local_datetime() const = 0;
};

// The system clock and the system's time zone.
class SystemClock final : public Clock {
 public:
  double unix_time() const override;
  DateTime local_datetime() const override;
};

// A clock that stands still until told otherwise. Local time is UTC shifted by a fixed offset
// (no daylight saving), so tests of local-time rules do not depend on the machine's zone.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(double unix_time = 1'700'000'000.0, int utc_offset_seconds = 0)
      : now_(unix_time), offset_(utc_offset_seconds) {}

  double unix_time() const override { return now_; }
  DateTime local_datetime() const override;

  void set(double unix_time) { now_ = unix_time; }
  void advance(double seconds) { now_ += seconds; }
  void set_utc_offset(int seconds) { offset_ = seconds; }

 private:
  double now_;
  int offset_;
};

}  // namespace engine
