#pragma once
// JSON text to and from Variant.
//
// Parsing: every number becomes a Real (JSON does not say whole or real); objects become
// Dictionaries with String keys in the order of the text (a repeated key keeps its first place
// and takes the last value). Input must be valid UTF-8 with valid escapes; the whole text must be
// one value with nothing after it but white space. Size and nesting are bounded below.
//
// Printing: dictionaries in insertion order; keys that are not text print as the text of their
// value (Int 5 -> "5", Real 2.5 -> "2.5", true -> "true", null -> "null"); keys that print alike
// (Int 1 and "1") both print, and reading the text back keeps the last. An Int prints without
// a decimal point; a whole-valued Real keeps one ("3.0", or an exponent for large values) so the
// text still tells whole from real to a reader that cares. Reals print in the shortest form that
// reads back to the same double. NaN and infinities, which JSON cannot hold, print as null. Bytes
// of a string that are not valid UTF-8 print as U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/core/variant.h"

namespace engine {

inline constexpr std::size_t kJsonMaxInputBytes = 16u << 20;
inline constexpr int kJsonMaxDepth = 128;
inline constexpr std::size_t kJsonMaxValues = 1u << 20;  // values in one document

ParseResult<Variant> parse_json(std::string_view text);

// indent < 0: compact, no white space. indent >= 0: one entry per line, `indent` spaces per level.
std::string print_json(const Variant& value, int indent = -1);

}  // namespace engine
