#include "backend/sign_in_guard.h"

#include <algorithm>

namespace backend {
namespace {

// Guesses a pair makes without waiting (a few typing mistakes); each one after waits twice as long as the
// one before, from a second up to the period.
constexpr double kFreeGuesses = 3;
constexpr std::int64_t kFirstDelayMs = 1000;

std::int64_t delay_ms(double failures, std::int64_t period_ms) {
  if (failures < kFreeGuesses) return 0;
  const int doublings = std::min(30, static_cast<int>(failures - kFreeGuesses));
  return std::min(period_ms, kFirstDelayMs << doublings);
}

}  // namespace

double SignInGuard::Failures::at(double per_ms, std::int64_t now) const {
  return std::max(0.0, count - per_ms * static_cast<double>(now - counted_at));
}

SignInGuard::SignInGuard(const ServerConfig& config)
    : period_ms_(config.sign_in_period.count()), clock_(config.clock),
      pairs_{config.account_sign_in_failures, config.account_sign_in_failures / static_cast<double>(period_ms_), {}},
      accounts_{config.account_sign_in_failures, config.account_sign_in_failures / static_cast<double>(period_ms_), {}},
      addresses_{config.address_sign_in_failures, config.address_sign_in_failures / static_cast<double>(period_ms_),
                 {}} {}

SignInGuard::Failures& SignInGuard::Table::current(const std::string& key, std::int64_t now) {
  Failures& failures = entries[key];
  failures.count = failures.at(per_ms, now);
  failures.counted_at = now;
  return failures;
}

bool SignInGuard::begin(const std::string& email, const std::string& address) {
  const std::int64_t now = clock_();
  std::lock_guard lock(mutex_);
  forget_old(now);
  Failures& pair = pairs_.current(email + '\n' + address, now);
  Failures& account = accounts_.current(email, now);
  Failures& from = addresses_.current(address, now);
  if (pair.count > 0) {
    if (now - pair.last_failure < delay_ms(pair.count, period_ms_)) return false;
    // A whole guess must be left: the account lets through its limit, not one more.
    if (account.count + 1 > accounts_.limit || from.count + 1 > addresses_.limit) return false;
  }
  pair.count += 1;
  pair.last_failure = now;
  account.count += 1;
  from.count += 1;
  return true;
}

void SignInGuard::succeeded(const std::string& email, const std::string& address) {
  const std::int64_t now = clock_();
  std::lock_guard lock(mutex_);
  pairs_.entries.erase(email + '\n' + address);
  Failures& account = accounts_.current(email, now);
  account.count = std::max(0.0, account.count - 1);
  Failures& from = addresses_.current(address, now);
  from.count = std::max(0.0, from.count - 1);
}

// Once a period, entries whose failures have all come back are dropped, so a stream of new e-mails and
// addresses leaves no lasting memory.
void SignInGuard::forget_old(std::int64_t now) {
  if (now - last_sweep_ < period_ms_) return;
  last_sweep_ = now;
  for (Table* table : {&pairs_, &accounts_, &addresses_}) {
    std::erase_if(table->entries, [&](const auto& entry) { return entry.second.at(table->per_ms, now) <= 0; });
  }
}

}  // namespace backend
