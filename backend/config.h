#pragma once
// How one back-end server runs: where it keeps its data, where it listens, and its limits.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "backend/allowance.h"
#include "backend/connection_budget.h"
#include "backend/crypto.h"

namespace backend {

struct ServerConfig {
  std::string data_folder;
  std::string cert_file;  // server certificate (PEM)
  std::string key_file;   // its private key (PEM)
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  // The identity service's web API key; empty: the one stored in the data folder (made on first start).
  std::string identity_key;
  std::size_t max_body_bytes = 1024 * 1024;
  int threads = 32;  // functions running at once (connections are multiplexed apart from them)
  std::size_t max_connections = 20000;
  BudgetLimits budget;  // connections per address; bodies and replies held per address and in all
  std::chrono::milliseconds header_time{10'000};  // for a request's headers, once its first byte is in
  std::chrono::milliseconds idle_time{120'000};   // for a kept-alive connection's next request
  int ranking_size = 50;  // players per leaderboard
  ScryptCost scrypt;
  // What one player id and one address may write in a minute (documents, events, reports), in bytes: far
  // above what a player saves, far below what fills a disk.
  double player_write_bytes_per_minute = 8.0 * 1024 * 1024;
  double address_write_bytes_per_minute = 64.0 * 1024 * 1024;
  // Failed sign-ins one account and one address may make before only their owners' clean tries are let
  // through (see SignInGuard); they come back over the period.
  double account_sign_in_failures = 10;
  double address_sign_in_failures = 50;
  std::chrono::milliseconds sign_in_period{15 * 60 * 1000};
  // Accounts made and password resets asked from one address in an hour: far above the players behind one
  // address, far below what fills a disk or the hashing threads.
  double address_sign_ups_per_hour = 30;
  double address_password_resets_per_hour = 30;
  Clock clock = steady_ms;  // the limits' clock
  bool log_requests = false;
  // Where log lines go; standard error when empty.
  std::function<void(const std::string&)> log;
};

}  // namespace backend
