/*
 * Counts and cuts text by looking for the bytes that start a code point, and filters input one
 * sequence at a time. length and offset_of do not check the encoding, so their counts match real
 * characters only in well-formed text, such as sanitized returns.
 */
#include "engine/ui/utf8.h"

#include "engine/core/utf8.h"

namespace engine::utf8 {

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += is_continuation(static_cast<unsigned char>(c)) ? 0 : 1;
  return n;
}

std::size_t offset_of(std::string_view text, std::size_t index) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    if (is_continuation(static_cast<unsigned char>(text[at]))) continue;
    // In "aéb" index 2 gives byte 3, as the second byte of the accented letter is not counted.
    if (seen++ == index) return at;
  }
  return text.size();
}

std::string sanitized(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t count =
        engine::utf8_sequence_length(reinterpret_cast<const unsigned char*>(text.data()) + at, text.size() - at);
    // Skips a single byte and tries again, so a good character right after a bad byte is kept.
    if (count == 0) {
      ++at;
      continue;
    }
    auto lead = static_cast<unsigned char>(text[at]);
    // Line breaks and tabs are below 0x20 and go too.
    bool control = count == 1 && (lead < 0x20 || lead == 0x7F);
    if (!control) out.append(text.substr(at, count));
    at += count;
  }
  return out;
}

}  // namespace engine::utf8
