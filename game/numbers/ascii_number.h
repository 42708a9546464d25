#pragma once
// AsciiNumber: the in-memory form of the economy's counters (balances, box counts, creep rank,
// level and quantity, item level and reforge count, rune and commander level, daily boss wins).
// It holds the decimal text of a signed 64-bit whole number as ASCII bytes: an optional "-",
// then the digits, no leading zeros. Every change goes through `sum_encrypted` or
// `subtract_encrypted` and every read through `decrypt`; files and documents carry plain numbers.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/numbers/number.h"

namespace game {

class AsciiNumber {
 public:
  // The AsciiNumber of 0.
  AsciiNumber() : text_("0") {}
  explicit AsciiNumber(std::int64_t value) : text_(std::to_string(value)) {}

  // The decimal text bytes.
  const std::string& text() const { return text_; }
  // The whole number the bytes spell.
  std::int64_t value() const {
    std::int64_t out = 0;
    std::from_chars(text_.data(), text_.data() + text_.size(), out);
    return out;
  }

  friend bool operator==(const AsciiNumber& a, const AsciiNumber& b) { return a.text_ == b.text_; }

 private:
  std::string text_;
};

// The AsciiNumber of n; a real is cut toward zero first (saturating at the 64-bit limits).
inline AsciiNumber encrypt(Number n) { return AsciiNumber(n.whole()); }

// The whole number an AsciiNumber holds; a plain number passes through unchanged, a real included.
inline std::int64_t decrypt(const AsciiNumber& x) { return x.value(); }
inline Number decrypt(Number x) { return x; }

// decrypt(base) + n and decrypt(base) − n, n cut toward zero; no floor, saturating at the limits.
inline AsciiNumber sum_encrypted(const AsciiNumber& base, Number n) {
  return AsciiNumber((Number(base.value()) + n.truncated()).whole());
}
inline AsciiNumber subtract_encrypted(const AsciiNumber& base, Number n) {
  return AsciiNumber((Number(base.value()) - n.truncated()).whole());
}

}  // namespace game
