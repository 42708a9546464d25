/*
 * Counts connections and held bytes per address, and bytes in all, under one mutex. open and close
 * move the connection counts, while admit, hold and release go through set and drop, which keep
 * the holdings, the address sums and the total in step.
 */
#include "backend/connection_budget.h"

namespace backend {

bool ConnectionBudget::open(const std::string& address) {
  std::lock_guard lock(mutex_);
  Address& entry = addresses_[address];
  if (entry.connections >= limits_.connections_per_address) return false;
  ++entry.connections;
  return true;
}

void ConnectionBudget::close(const std::string& address) {
  std::lock_guard lock(mutex_);
  const auto it = addresses_.find(address);
  if (it == addresses_.end()) return;
  if (it->second.connections > 0) --it->second.connections;
  // The entry goes only when both counts are zero; if bytes are still held, drop erases it later.
  if (it->second.connections == 0 && it->second.bytes == 0) addresses_.erase(it);
}

bool ConnectionBudget::admit(const void* holder, const std::string& address, std::size_t bytes, Evict evict) {
  Evict oldest;
  {
    std::lock_guard lock(mutex_);
    const auto it = addresses_.find(address);
    const std::size_t address_bytes = it == addresses_.end() ? 0 : it->second.bytes;
    // A request without a body still needs room left: its reply is about to be held.
    const bool address_room = address_bytes < limits_.bytes_per_address &&
                              bytes <= limits_.bytes_per_address - address_bytes;
    // The first test keeps the subtraction from wrapping when held replies have overdrawn the
    // budget. With 250 MiB of 256 held, 6 more fit and 7 do not.
    const bool total_room = total_bytes_ < limits_.bytes_total && bytes <= limits_.bytes_total - total_bytes_;
    if (address_room && total_room) {
      set(holder, address, bytes, std::move(evict));
      return true;
    }
    // An empty address means the oldest holder anywhere, chosen when only the total is full.
    oldest = take_oldest(address_room ? std::string() : address);
  }
  // Runs after the lock is released: an eviction that called release or close on this thread would
  // otherwise wait for a mutex it already holds.
  if (oldest) oldest();
  return false;
}

void ConnectionBudget::hold(const void* holder, const std::string& address, std::size_t bytes, Evict evict) {
  std::lock_guard lock(mutex_);
  set(holder, address, bytes, std::move(evict));
}

void ConnectionBudget::release(const void* holder) {
  std::lock_guard lock(mutex_);
  const auto it = holdings_.find(holder);
  if (it != holdings_.end()) drop(it);
}

void ConnectionBudget::set(const void* holder, const std::string& address, std::size_t bytes, Evict evict) {
  // A holder has one holding at most, so a new one replaces the old bytes and restarts its age.
  // Zero bytes leave none.
  if (const auto it = holdings_.find(holder); it != holdings_.end()) drop(it);
  if (bytes == 0) return;
  holdings_[holder] = {address, bytes, std::chrono::steady_clock::now(), std::move(evict)};
  addresses_[address].bytes += bytes;
  total_bytes_ += bytes;
}

void ConnectionBudget::drop(std::unordered_map<const void*, Holding>::iterator holding) {
  const auto address = addresses_.find(holding->second.address);
  if (address != addresses_.end()) {
    address->second.bytes -= holding->second.bytes;
    if (address->second.connections == 0 && address->second.bytes == 0) addresses_.erase(address);
  }
  total_bytes_ -= holding->second.bytes;
  holdings_.erase(holding);
}

ConnectionBudget::Evict ConnectionBudget::take_oldest(const std::string& address) {
  auto oldest = holdings_.end();
  for (auto it = holdings_.begin(); it != holdings_.end(); ++it) {
    if (!address.empty() && it->second.address != address) continue;
    if (oldest == holdings_.end() || it->second.since < oldest->second.since) oldest = it;
  }
  if (oldest == holdings_.end()) return {};
  Evict evict = std::move(oldest->second.evict);
  // Dropped at once, so the bytes are free before the connection closes, and a later release of
  // this holder finds nothing to subtract twice.
  drop(oldest);
  return evict;
}

}  // namespace backend
