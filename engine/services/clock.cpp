/*
 * Converts between Unix seconds and calendar fields, checks date and time ranges, and reads the
 * system or a fixed clock. UTC conversions split the time into whole days and a remainder, then
 * map the day number through a calendar whose years start in March. Division rounds down
 * throughout, so times before 1970 work as well.
 */
#include "engine/services/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

// Days since 1970-01-01 of a civil date, and back (Howard Hinnant's algorithms).
std::int64_t days_from_civil(std::int64_t y, std::int64_t m, std::int64_t d) {
  // January and February belong to the previous year here, which puts the leap day at the year's
  // end. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, so the result is
  // day 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  std::int64_t year;
  int month;
  int day;
};

Civil civil_from_days(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Counts months from March as 0, so 10 and 11 are January and February, and the year is raised
  // again below.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Plain division truncates toward zero. Second -1 must fall on day -1, leaving 86399 seconds,
// which is 1969-12-31 23:59:59.
std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

DateTime utc_datetime_from_unix(std::int64_t unix_seconds) {
  const std::int64_t days = floor_div(unix_seconds, 86400);
  const std::int64_t rest = unix_seconds - days * 86400;
  const Civil civil = civil_from_days(days);
  DateTime out;
  out.year = static_cast<int>(civil.year);
  out.month = civil.month;
  out.day = civil.day;
  // Sunday is 0, so day 0 gives 4 and day -1 gives 3, a Wednesday.
  out.weekday = static_cast<int>(days + 4 - floor_div(days + 4, 7) * 7);  // 1970-01-01 was a Thursday
  out.hour = static_cast<int>(rest / 3600);
  out.minute = static_cast<int>(rest % 3600 / 60);
  out.second = static_cast<int>(rest % 60);
  out.dst = false;
  return out;
}

std::int64_t unix_from_utc_datetime(const DateTime& utc) {
  // Normalise the month first so that month 13 or 0 carries into the year.
  // Every step in 64 bits: any int fields give a result, none overflows.
  const std::int64_t months = std::int64_t{utc.year} * 12 + (std::int64_t{utc.month} - 1);
  // Month 13 of 2023 makes 24288 months, which is year 2024, month 1.
  const std::int64_t year = floor_div(months, 12);
  const std::int64_t month = months - year * 12 + 1;
  // The day is added as an offset from the first of the month, so day 0 is the last day of the
  // month before.
  const std::int64_t days = days_from_civil(year, month, 1) + (std::int64_t{utc.day} - 1);
  return days * 86400 + static_cast<std::int64_t>(utc.hour) * 3600 + static_cast<std::int64_t>(utc.minute) * 60 +
         utc.second;
}

bool is_calendar_date(std::int64_t year, std::int64_t month, std::int64_t day) {
  if (year < kFirstCalendarYear || year > kLastCalendarYear || month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool is_time_of_day(std::int64_t hour, std::int64_t minute, std::int64_t second) {
  // Second 60 is accepted to allow for a leap second.
  return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 60;
}

std::int64_t Clock::unix_time_ms() const { return static_cast<std::int64_t>(std::floor(unix_time() * 1000.0)); }

// Rounding down keeps times before 1970 in the right second: -0.5 gives -1, where a bare cast
// would give 0.
std::int64_t Clock::unix_seconds() const { return static_cast<std::int64_t>(std::floor(unix_time())); }

double SystemClock::unix_time() const {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since_epoch).count();
}

DateTime SystemClock::local_datetime() const {
  const std::time_t now = static_cast<std::time_t>(unix_seconds());
  std::tm local{};
  localtime_r(&now, &local);
  DateTime out;
  out.year = local.tm_year + 1900;
  out.month = local.tm_mon + 1;
  out.day = local.tm_mday;
  out.weekday = local.tm_wday;
  out.hour = local.tm_hour;
  out.minute = local.tm_min;
  out.second = local.tm_sec;
  // A negative tm_isdst means unknown and is reported as no daylight saving.
  out.dst = local.tm_isdst > 0;
  return out;
}

// The offset is in seconds and is added before a UTC breakdown, so dst is always false here.
DateTime FixedClock::local_datetime() const { return utc_datetime_from_unix(unix_seconds() + offset_); }

}  // namespace engine
