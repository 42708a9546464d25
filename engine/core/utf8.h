#pragma once
// UTF-8 checks shared by the JSON reader and printer.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// Length (1-4) of the well-formed UTF-8 sequence at `p`, given `left` bytes from there; 0 if the
// bytes are not one (overlong forms, surrogates and code points above U+10FFFF are not).
std::size_t utf8_sequence_length(const unsigned char* p, std::size_t left);

// Appends code point `cp` (at most U+10FFFF, not a surrogate) as UTF-8.
void append_utf8(std::string& out, std::uint32_t cp);

}  // namespace engine
