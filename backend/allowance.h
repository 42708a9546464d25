#pragma once
// A budget per key (a player id, an address, an e-mail) that refills evenly over a period: once a key has
// spent it, what it asks is refused until some has come back. A key whose budget is whole again is
// forgotten, so a stream of new keys leaves no lasting memory.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

// Milliseconds on a clock that never steps back; tests pass their own.
using Clock = std::function<std::int64_t()>;
std::int64_t steady_ms();

class Allowance {
 public:
  // `budget` units come back over every `period`; a key starts with all of them.
  Allowance(double budget, std::chrono::milliseconds period, Clock clock);

  // Spends `amount` of `key`'s budget while any is left (the spend that uses the last of it may overdraw it,
  // paid back as it refills, so one large write is never refused for good); false, spending nothing, when
  // none is left.
  bool take(const std::string& key, double amount);
  // Returns `amount` to `key`'s budget (never beyond the whole).
  void give_back(const std::string& key, double amount);

 private:
  struct Spent {
    double left;
    std::int64_t at;  // when `left` was counted
  };
  double refilled(const Spent& spent, std::int64_t now) const;
  void forget_refilled(std::int64_t now);

  const double budget_;
  const double per_ms_;
  const std::int64_t period_ms_;
  Clock clock_;
  std::mutex mutex_;
  std::unordered_map<std::string, Spent> spent_;  // keys with less than their whole budget
  std::int64_t last_sweep_ = 0;
};

}  // namespace backend
