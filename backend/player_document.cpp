#include "backend/player_document.h"

#include <array>

namespace backend {
namespace {

constexpr std::array kPrivateKeys{"email", "promo_code_taken", "messages_read", "blocker_reason"};

}  // namespace

OrderedJson public_body(const std::string& stored_document) {
  auto document = parse_json<OrderedJson>(stored_document);
  if (!document || !document->is_object() || !document->contains("data")) return OrderedJson::object();
  OrderedJson body = std::move((*document)["data"]);
  if (!body.is_object()) return OrderedJson::object();
  for (const char* key : kPrivateKeys) body.erase(key);
  return body;
}

}  // namespace backend
