#pragma once
// The real HTTP transport: libcurl on one worker thread. Certificates and host names are always
// verified; the only trust setting is which CA file to trust (empty: the system's store).
// Only http and https addresses are followed; redirects are not.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/services/http_transport.h"

namespace engine {

struct CurlOptions {
  std::string ca_file;
  long connect_timeout_ms = 10'000;
  long total_timeout_ms = 30'000;
  std::size_t max_body_bytes = 16u << 20;
};

class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(CurlOptions options = {});
  ~CurlTransport() override;  // aborts what is still running
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  Ticket start(HttpRequestData request) override;
  std::optional<HttpResponse> take(Ticket ticket) override;
  void cancel(Ticket ticket) override;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
