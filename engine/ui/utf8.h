#pragma once
// The few UTF-8 operations text fields need: counting and cutting by code point, and cleaning input.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

std::size_t length(std::string_view text);
// Byte offset of the code point at `index` (the text's size for index >= length).
std::size_t offset_of(std::string_view text, std::size_t index);
// The text's well-formed printable characters: invalid sequences and control characters are dropped.
std::string sanitized(std::string_view text);

}  // namespace engine::utf8
