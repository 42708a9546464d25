#pragma once
// The asynchronous HTTP facility under the HttpRequest node: a transport starts requests and
// hands back their completions when asked, always on the asking (main) thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// How a request ended. Anything but Success means there is no usable response code.
enum class HttpResult {
  Success,
  CantResolve,       // host name not found
  CantConnect,       // refused or unreachable
  TlsError,          // handshake failed or the certificate was not trusted
  ConnectionError,   // the connection broke while sending or receiving
  Timeout,
  BodySizeLimitExceeded,
  RequestFailed,     // anything else, including a request nobody could send
};

const char* http_result_name(HttpResult result);

struct HttpRequestData {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::vector<std::string> headers;  // "Name: value" lines
  std::string body;
};

struct HttpResponse {
  HttpResult result = HttpResult::RequestFailed;
  int response_code = 0;
  std::vector<std::string> headers;  // "Name: value" lines as received
  std::string body;
};

class HttpTransport {
 public:
  using Ticket = std::uint64_t;

  virtual ~HttpTransport() = default;
  virtual Ticket start(HttpRequestData request) = 0;
  // The completion of `ticket` once it has one (then the ticket is spent), else nothing.
  virtual std::optional<HttpResponse> take(Ticket ticket) = 0;
  // Forget a ticket: its completion, whenever it comes, is dropped.
  virtual void cancel(Ticket ticket) = 0;
};

}  // namespace engine
