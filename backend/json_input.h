#pragma once
// Reading JSON sent by clients: bounded nesting, no exceptions for bad text.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace backend {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Deeper documents are refused: printing them back would need as deep a recursion.
constexpr int kMaxJsonDepth = 64;

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool valid_utf8(std::string_view text);

// The length of the well-formed UTF-8 sequence that starts `text` (not empty); 0 when there is none.
std::size_t utf8_sequence_length(std::string_view text);

// Whether the nesting of brackets in `text` (outside strings) stays within kMaxJsonDepth.
bool nesting_within_limit(std::string_view text);

// `value` as JSON text; bytes of a text value that are not UTF-8 (rows written before input was checked)
// print as U+FFFD instead of failing the whole reply.
template <class J>
std::string print_json(const J& value) {
  return value.dump(-1, ' ', false, J::error_handler_t::replace);
}

// Parses `text`; nullopt when it is not valid JSON (including invalid UTF-8) or is nested too deeply.
template <class J>
std::optional<J> parse_json(std::string_view text) {
  if (!nesting_within_limit(text)) return std::nullopt;
  J value = J::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

}  // namespace backend
