#pragma once
// A back end on loopback with its own data folder and certificates, and clients that call it from many
// threads at once, timing every call.

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/server.h"

namespace backend::bench {

class BenchServer {
 public:
  // `adjust` changes the configuration before the server starts (the data folder is already chosen).
  explicit BenchServer(const std::function<void(ServerConfig&)>& adjust = {});
  ~BenchServer();

  void start();
  void stop();
  int port() const { return server_->port(); }
  const std::string& data_folder() const { return config_.data_folder; }
  // A keep-alive HTTPS client that checks the server's certificate.
  std::unique_ptr<httplib::SSLClient> client() const;

 private:
  std::string folder_;
  ServerConfig config_;
  std::unique_ptr<Server> server_;
};

struct LoadFigures {
  std::size_t calls = 0;
  std::size_t failed = 0;  // no reply, or not 200
  double seconds = 0;
  double p50_ms = 0;
  double p99_ms = 0;
  // Processor time of the whole process (server and clients) per call: what the figures above cost, however
  // busy the machine they ran on was.
  double cpu_ms_per_call = 0;
};

// Runs `call` (client, thread number, call number; true when answered 200) on `threads` threads, each with
// its own client, for `time`.
using Call = std::function<bool(httplib::SSLClient&, int thread, std::size_t number)>;
LoadFigures run_load(const BenchServer& server, int threads, std::chrono::milliseconds time, const Call& call);

// The value below which `share` (0 to 1) of `values` lie; `values` is reordered.
double percentile(std::vector<double>& values, double share);

// A ~50 KB player document shaped like the game's (creeps, colours, runes, items with varied figures) under
// the player name `name`, so that it compresses as a real one does.
std::string player_document(const std::string& name);

}  // namespace backend::bench
