#pragma once
// What the connections of each address hold, and all of them together: the connections themselves, and the
// bytes of request bodies being received and of replies waiting to be sent. One address can fill its own
// share, never everyone's; a request that finds no room is refused and the connection that has held its
// bytes longest is closed, so a slow reader or a half-sent body cannot keep memory for its whole deadline.

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

struct BudgetLimits {
  std::size_t connections_per_address = 512;
  std::size_t bytes_per_address = 32 * 1024 * 1024;
  std::size_t bytes_total = 256 * 1024 * 1024;
};

class ConnectionBudget {
 public:
  explicit ConnectionBudget(BudgetLimits limits) : limits_(limits) {}

  // A new connection from `address`; false when the address already holds all it may.
  bool open(const std::string& address);
  void close(const std::string& address);

  // Closes a holder's connection (from any thread).
  using Evict = std::function<void()>;
  // Takes a request whose body will weigh `bytes` from `holder` when its address and everyone together
  // still have room for it; otherwise closes the oldest holder there (the address's when the address is
  // full) and returns false.
  bool admit(const void* holder, const std::string& address, std::size_t bytes, Evict evict);
  // What `holder` holds from now on (a reply to an admitted request may overdraw the budget).
  void hold(const void* holder, const std::string& address, std::size_t bytes, Evict evict);
  void release(const void* holder);

 private:
  struct Holding {
    std::string address;
    std::size_t bytes = 0;
    std::chrono::steady_clock::time_point since;
    Evict evict;
  };
  struct Address {
    std::size_t connections = 0;
    std::size_t bytes = 0;
  };
  void set(const void* holder, const std::string& address, std::size_t bytes, Evict evict);
  void drop(std::unordered_map<const void*, Holding>::iterator holding);
  // The holding kept longest, at `address` or (empty) anywhere; it is dropped and its eviction returned.
  Evict take_oldest(const std::string& address);

  const BudgetLimits limits_;
  std::mutex mutex_;
  std::unordered_map<std::string, Address> addresses_;
  std::unordered_map<const void*, Holding> holdings_;
  std::size_t total_bytes_ = 0;
};

}  // namespace backend
