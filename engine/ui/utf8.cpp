#include "engine/ui/utf8.h"

namespace engine::utf8 {

namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed sequence starting at `at`, or 0 if it is not one.
std::size_t sequence_length(std::string_view text, std::size_t at) {
  auto lead = static_cast<unsigned char>(text[at]);
  std::size_t count = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (count == 0 || at + count > text.size()) return 0;
  for (std::size_t i = 1; i < count; ++i)
    if (!is_continuation(static_cast<unsigned char>(text[at + i]))) return 0;
  if (count == 2 && lead < 0xC2) return 0;  // overlong
  if (count == 3) {
    auto second = static_cast<unsigned char>(text[at + 1]);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0)) return 0;  // overlong, surrogate
  }
  if (count == 4) {
    auto second = static_cast<unsigned char>(text[at + 1]);
    if ((lead == 0xF0 && second < 0x90) || lead > 0xF4 || (lead == 0xF4 && second >= 0x90)) return 0;
  }
  return count;
}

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
    if (seen++ == index) return at;
  }
  return text.size();
}

std::string sanitized(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t count = sequence_length(text, at);
    if (count == 0) {
      ++at;
      continue;
    }
    auto lead = static_cast<unsigned char>(text[at]);
    bool control = count == 1 && (lead < 0x20 || lead == 0x7F);
    if (!control) out.append(text.substr(at, count));
    at += count;
  }
  return out;
}

}  // namespace engine::utf8
