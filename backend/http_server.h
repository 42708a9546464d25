#pragma once
// HTTPS on an event loop: a few threads multiplex every connection (idle keep-alive players cost memory, not
// threads), each connection bounded in time and memory, and the functions run on a pool of workers so a slow
// disk flush never holds up the loop.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "backend/connection_budget.h"
#include "backend/http_message.h"

namespace backend {

struct HttpLimits {
  std::size_t max_body_bytes = 1024 * 1024;  // after any chunked transfer coding is undone
  std::size_t max_header_bytes = 16 * 1024;  // request line and every header together
  // Beyond it new connections are closed at once. It stays below the process's descriptor limit, with room
  // kept for the database and the log.
  std::size_t max_connections = 20000;
  BudgetLimits budget;  // connections per address, bodies and replies held per address and in all
  std::chrono::milliseconds handshake_time{10'000};
  std::chrono::milliseconds header_time{10'000};  // from a request's first byte to its last header
  std::chrono::milliseconds body_time{30'000};
  std::chrono::milliseconds idle_time{120'000};  // a kept-alive connection waiting for its next request
  std::chrono::milliseconds write_time{30'000};
  int loop_threads = 2;
  int worker_threads = 32;  // functions running at once
  int slow_threads = 4;     // the slow functions' own (password hashing), apart from the workers
};

class HttpServer {
 public:
  struct Handlers {
    // Runs every complete request on a worker thread; never throws.
    std::function<void(const Request&, Response&)> respond;
    // Hears of every request refused before it reached `respond` (its method and path when they were read).
    std::function<void(const Request&, int status)> refused;
    // Whether a request's function runs long (a password hash): those run on threads of their own, so a
    // flood of them never holds up the other functions.
    std::function<bool(const Request&)> is_slow;
  };

  // Throws std::runtime_error when the certificate or its key cannot be used.
  HttpServer(const std::string& cert_file, const std::string& key_file, HttpLimits limits, Handlers handlers);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds `host`:`port` (0: any free port) and starts serving; returns the port. Throws when the port is in
  // use, also by another server: a port is never shared.
  int listen(const std::string& host, int port);
  // Stops taking connections and requests, and waits for the functions under way.
  void stop();

  struct Loop;  // the event loop and its connections, known only to the implementation

 private:
  std::unique_ptr<Loop> loop_;
};

}  // namespace backend
