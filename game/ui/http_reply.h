#pragma once
// How the shell's windows read a reply from the back end or the identity service.

#include <optional>
#include <utility>

#include "engine/core/json.h"
#include "engine/services/http_transport.h"

namespace game {

// The request came back, and with 200: the only reply a window acts on as a success.
inline bool ok_reply(const engine::HttpResponse& response) {
  return response.result == engine::HttpResult::Success && response.response_code == 200;
}

// The parsed body of an ok reply; nothing for a failed request or a body that is no JSON.
inline std::optional<engine::Variant> json_body(const engine::HttpResponse& response) {
  if (!ok_reply(response)) return std::nullopt;
  auto parsed = engine::parse_json(response.body);
  if (!parsed) return std::nullopt;
  return std::move(*parsed.value);
}

}  // namespace game
