#include "backend/player_document.h"

#include <array>
#include <cmath>

namespace backend {
namespace {

constexpr std::array kPrivateKeys{"email", "promo_code_taken", "messages_read", "blocker_reason"};

// Whole numbers beyond this lose precision as reals; no level or score comes near it.
constexpr double kLargestWhole = 9007199254740992.0;

// Reads `object[key]` as a number when present; false when present with another type.
bool read_number(const Json& object, const char* key, double& out) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_number()) return false;
  out = it->get<double>();
  return std::isfinite(out) && std::fabs(out) <= kLargestWhole;
}

bool read_whole(const Json& object, const char* key, std::int64_t& out) {
  double value = 0;
  if (!read_number(object, key, value)) return false;
  out = static_cast<std::int64_t>(value);
  return true;
}

// The object under `key`, an empty object when absent; nullptr when present with another type.
const Json* sub_object(const Json& object, const char* key) {
  static const Json empty = Json::object();
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return &empty;
  return it->is_object() ? &*it : nullptr;
}

}  // namespace

std::optional<DocumentSummary> summarize_document(const Json& document, std::string& error) {
  if (!document.is_object() || !document.contains("data") || !document["data"].is_object()) {
    error = "the body must be a player document {\"data\": {...}}";
    return std::nullopt;
  }
  const Json& body = document["data"];
  DocumentSummary summary;

  if (const auto it = body.find("player_name"); it != body.end() && !it->is_null()) {
    if (!it->is_string()) {
      error = "player_name must be text";
      return std::nullopt;
    }
    summary.player_name = it->get<std::string>();
  }
  if (const auto it = body.find("is_blocked"); it != body.end() && !it->is_null()) {
    if (!it->is_boolean()) {
      error = "is_blocked must be a boolean";
      return std::nullopt;
    }
    summary.is_blocked = it->get<bool>();
  }

  const Json* level = sub_object(body, "level");
  const Json* reborn = sub_object(body, "reborn");
  const Json* dragon_raid = sub_object(body, "dragon_raid");
  const bool numbers_ok = level && reborn && dragon_raid && read_whole(*level, "level", summary.level) &&
                          read_whole(*level, "sublevel", summary.sublevel) &&
                          read_whole(*reborn, "quantity", summary.reborn) &&
                          read_number(body, "pvpScore", summary.pvp_score) &&
                          read_number(*dragon_raid, "high_score", summary.dragon_score);
  if (!numbers_ok) {
    error = "level, reborn, pvpScore and dragon_raid must hold numbers";
    return std::nullopt;
  }
  return summary;
}

OrderedJson public_body(const std::string& stored_document) {
  auto document = parse_json<OrderedJson>(stored_document);
  if (!document || !document->is_object() || !document->contains("data")) return OrderedJson::object();
  OrderedJson body = std::move((*document)["data"]);
  if (!body.is_object()) return OrderedJson::object();
  for (const char* key : kPrivateKeys) body.erase(key);
  return body;
}

}  // namespace backend
