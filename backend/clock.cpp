/*
 * Reads the system's wall clock and formats such times as UTC text.
 */
#include "backend/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace backend {

std::int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string iso_utc(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  // Fills the caller's own struct, so threads share no buffer. For example, 1500 ms becomes
  // "1970-01-01T00:00:01.500Z".
  gmtime_r(&seconds, &utc);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
  return text;
}

}  // namespace backend
