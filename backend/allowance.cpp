/*
 * Keeps, for each key that has spent something, what was left and when, and works out the refill
 * only when the key is next looked at. The calls share one map under one mutex, and an absent key
 * means a whole budget.
 */
#include "backend/allowance.h"

#include <algorithm>

namespace backend {

std::int64_t steady_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Allowance::Allowance(double budget, std::chrono::milliseconds period, Clock clock)
    : budget_(budget), per_ms_(budget / static_cast<double>(period.count())), period_ms_(period.count()),
      clock_(std::move(clock)) {}

double Allowance::refilled(const Spent& spent, std::int64_t now) const {
  // With a budget of 10 over 900,000 ms, a key at 0 has 1 back after 90,000 ms. The cap stops a
  // long pause from saving up more.
  return std::min(budget_, spent.left + per_ms_ * static_cast<double>(now - spent.at));
}

bool Allowance::take(const std::string& key, double amount) {
  const std::int64_t now = clock_();
  std::lock_guard lock(mutex_);
  // Sweeps before the lookup, since erasing entries could invalidate the iterator.
  forget_refilled(now);
  const auto it = spent_.find(key);
  const double left = it == spent_.end() ? budget_ : refilled(it->second, now);
  if (left <= 0) return false;
  // May go below zero: 2 left and 5 spent stores -3, and the key is refused until the refill lifts
  // it above 0.
  spent_[key] = {left - amount, now};
  return true;
}

void Allowance::give_back(const std::string& key, double amount) {
  const std::int64_t now = clock_();
  std::lock_guard lock(mutex_);
  const auto it = spent_.find(key);
  if (it == spent_.end()) return;
  it->second = {refilled(it->second, now) + amount, now};
  if (it->second.left >= budget_) spent_.erase(it);
}

// Once a period, so the sweep costs a little per request however many keys there are.
void Allowance::forget_refilled(std::int64_t now) {
  // Callers hold the mutex.
  if (now - last_sweep_ < period_ms_) return;
  last_sweep_ = now;
  std::erase_if(spent_, [&](const auto& entry) { return refilled(entry.second, now) >= budget_; });
}

}  // namespace backend
