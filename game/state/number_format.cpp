#include "game/state/number_format.h"

#include <array>
#include <cctype>

namespace game {
namespace {

struct Suffix {
  std::size_t min_length;
  std::size_t max_length;
  std::size_t cut;
  char letter;
};

constexpr std::array<Suffix, 6> kSuffixes = {{
    {4, 6, 3, 'K'}, {7, 9, 6, 'M'}, {10, 12, 9, 'B'}, {13, 15, 12, 'T'}, {16, 18, 15, 'Q'}, {19, 21, 18, 'X'},
}};

const Suffix* suffix_for(std::size_t length) {
  for (const Suffix& suffix : kSuffixes) {
    if (length >= suffix.min_length && length <= suffix.max_length) return &suffix;
  }
  return nullptr;
}

// The first `length - cut` characters, ".", the two after them and the suffix.
std::string shorten(std::string_view head, const Suffix& suffix) {
  std::size_t lead = head.size() - suffix.cut;
  std::string out(head.substr(0, lead));
  out += '.';
  out += head.substr(lead, 2);
  out += suffix.letter;
  return out;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the whole part of a plain decimal text ("-1234.5" gives 4), or 0 if it is none.
std::size_t whole_digits(std::string_view text, std::size_t sign) {
  std::size_t end = sign;
  while (end < text.size() && is_digit(text[end])) ++end;
  if (end == sign) return 0;
  if (end < text.size()) {
    if (text[end] != '.') return 0;
    for (std::size_t i = end + 1; i < text.size(); ++i) {
      if (!is_digit(text[i])) return 0;
    }
  }
  return end - sign;
}

}  // namespace

std::string format_number(std::string_view text) {
  std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  if (std::size_t digits = whole_digits(text, sign)) {
    // A number: only the digits of its whole part count, so "12.5" and "-100" stay as they are.
    const Suffix* suffix = suffix_for(digits);
    if (!suffix) return std::string(text);
    return std::string(text.substr(0, sign)) + shorten(text.substr(sign, digits), *suffix);
  }
  const Suffix* suffix = suffix_for(text.size());
  return suffix ? shorten(text, *suffix) : std::string(text);
}

std::string format_number(Number value) { return format_number(value.text()); }

std::string trim_and_lower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace game
