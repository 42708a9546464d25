#pragma once
// HTTPS on an event loop: a few threads multiplex every connection (idle keep-alive players cost memory, not
// threads), each connection bounded in time and memory, and the functions run on a pool of workers so a slow
// disk flush never holds up the loop.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "backend/http_message.h"

namespace backend {

struct HttpLimits {
  std::size_t max_body_bytes = 1024 * 1024;  // after any chunked transfer coding is undone
  std::size_t max_header_bytes = 16 * 1024;  // request line and every header together
  std::size_t max_connections = 20000;       // beyond it new connections are closed at once
  std::chrono::milliseconds handshake_time{10'000};
  std::chrono::milliseconds header_time{10'000};  // from a request's first byte to its last header
  std::chrono::milliseconds body_time{30'000};
  std::chrono::milliseconds idle_time{120'000};  // a kept-alive connection waiting for its next request
  std::chrono::milliseconds write_time{30'000};
  int loop_threads = 2;
  int worker_threads = 32;  // functions running at once
};

class HttpServer {
 public:
  // Runs every complete request on a worker thread; `respond` never throws.
  using Respond = std::function<void(const Request&, Response&)>;

  // Throws std::runtime_error when the certificate or its key cannot be used.
  HttpServer(const std::string& cert_file, const std::string& key_file, HttpLimits limits, Respond respond);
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
