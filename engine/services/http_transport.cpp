/*
 * Maps each way a request can end to a short fixed text; the strings are literals, so callers
 * never free them.
 */
#include "engine/services/http_transport.h"

namespace engine {

const char* http_result_name(HttpResult result) {
  switch (result) {
    case HttpResult::Success: return "success";
    case HttpResult::CantResolve: return "can't resolve";
    case HttpResult::CantConnect: return "can't connect";
    case HttpResult::TlsError: return "TLS error";
    case HttpResult::ConnectionError: return "connection error";
    case HttpResult::Timeout: return "timeout";
    case HttpResult::BodySizeLimitExceeded: return "body size limit exceeded";
    case HttpResult::RequestFailed: return "request failed";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "unknown";
}

}  // namespace engine
