/*
 * Turns handler results into JSON replies and pulls checked values out of requests. The parameter
 * readers build on one another: the optional and numeric ones go through the plain text one, which
 * applies the length, control character and UTF-8 checks, so a value has passed these before it is
 * returned or parsed as a number.
 */
#include "backend/http_util.h"

#include <charconv>
#include <cmath>

#include "backend/json_input.h"

namespace backend {

bool clean_text(std::string_view value) {
  if (value.empty() || value.size() > kMaxQueryValueBytes) return false;
  // Unsigned, so bytes of 0x80 and above don't turn negative and count as control characters.
  for (const unsigned char c : value) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return valid_utf8(value);
}

void reply_json(Response& res, int status, const std::string& json_text) {
  res.status = status;
  res.body = json_text;
  res.content_type = "application/json";
}

void reply_error(Response& res, int status, const std::string& message) {
  reply_json(res, status, Json{{"error", message}}.dump());
}

std::optional<std::string> text_param(const Request& req, const char* name) {
  if (!req.has_param(name)) return std::nullopt;
  std::string value = req.param(name);
  if (!clean_text(value)) return std::nullopt;
  return value;
}

std::optional<std::string> optional_text_param(const Request& req, const char* name) {
  if (!req.has_param(name)) return std::string();
  return text_param(req, name);
}

std::optional<double> number_param(const Request& req, const char* name) {
  const auto text = text_param(req, name);
  if (!text) return std::nullopt;
  double value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value);
  // The whole text has to be consumed, so "12abc" is refused, and since from_chars also reads
  // "inf" and "nan", those are ruled out separately.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string bearer_token(const Request& req) {
  const std::string header = req.header("authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  // With <= a header that is just the prefix, with nothing after it, also yields "".
  if (header.size() <= kPrefix.size() || header.compare(0, kPrefix.size(), kPrefix) != 0) return {};
  return header.substr(kPrefix.size());
}

}  // namespace backend
