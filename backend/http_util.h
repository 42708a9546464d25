#pragma once
// Small pieces shared by the request handlers: JSON replies and checked query values.

#include "backend/http_message.h"

#include <optional>
#include <string>

namespace backend {

// Ids, uuids and similar query values are at most this long.
constexpr std::size_t kMaxQueryValueBytes = 128;

// Whether `value` is usable as an id, code or name sent in a query: not empty, at most kMaxQueryValueBytes
// long, UTF-8 without control characters.
bool clean_text(std::string_view value);

void reply_json(Response& res, int status, const std::string& json_text);
// {"error": message} with `status`.
void reply_error(Response& res, int status, const std::string& message);

// The query value `name` when it is present, not empty, at most kMaxQueryValueBytes long and free of control
// characters; nullopt otherwise.
std::optional<std::string> text_param(const Request& req, const char* name);
// The same value, empty when absent (for optional values); nullopt only when present and malformed.
std::optional<std::string> optional_text_param(const Request& req, const char* name);
// The query value `name` as a finite decimal number.
std::optional<double> number_param(const Request& req, const char* name);

// The token of an "Authorization: Bearer ..." header, or "".
std::string bearer_token(const Request& req);

}  // namespace backend
