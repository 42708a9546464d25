#pragma once
// How long the welcome screen waits before asking for the player's document again after a failed
// request: one second, doubling with every failure in a row, at most thirty.

namespace game {

inline constexpr double kFirstRetryDelay = 1.0;
inline constexpr double kLongestRetryDelay = 30.0;

// The wait before retry number `failures` (1 for the first failure).
constexpr double retry_delay(int failures) {
  double delay = kFirstRetryDelay;
  for (int i = 1; i < failures && delay < kLongestRetryDelay; ++i) delay *= 2;
  return delay < kLongestRetryDelay ? delay : kLongestRetryDelay;
}

}  // namespace game
