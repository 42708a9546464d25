#pragma once
// Failed sign-ins, counted for each account and address pair, each account and each address. A pair's next
// guess waits longer after each of its failures; an account or an address that has failed too often lets
// through only pairs without recent failures. Whoever guesses from elsewhere, or from a shared address at
// other accounts, never locks an owner out, and guessing stays slow.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "backend/allowance.h"
#include "backend/config.h"

namespace backend {

class SignInGuard {
 public:
  explicit SignInGuard(const ServerConfig& config);

  // Whether a password may be tried now for `email` from `address`. A tried attempt is counted as a failure
  // at once, so guesses sent together are counted as surely as one by one.
  bool begin(const std::string& email, const std::string& address);
  // The password was right: its attempt is given back and the pair's failures are forgotten.
  void succeeded(const std::string& email, const std::string& address);

 private:
  struct Failures {
    double count = 0;               // comes back evenly over the period
    std::int64_t counted_at = 0;    // when `count` was taken
    std::int64_t last_failure = 0;  // the pair's delay runs from here
    double at(double per_ms, std::int64_t now) const;  // what is left of `count` at `now`
  };
  struct Table {
    double limit;
    double per_ms;  // failures that come back in a millisecond: the whole limit over the period
    std::unordered_map<std::string, Failures> entries;
    Failures& current(const std::string& key, std::int64_t now);
  };
  void forget_old(std::int64_t now);

  const std::int64_t period_ms_;
  Clock clock_;
  std::mutex mutex_;
  Table pairs_;  // their failures come back as fast as an account's
  Table accounts_;
  Table addresses_;
  std::int64_t last_sweep_ = 0;
};

}  // namespace backend
