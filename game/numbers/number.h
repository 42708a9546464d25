#pragma once
// A figure that remembers whether it is a whole number or a real.
//
// The game's arithmetic depends on that kind: a per-cent bonus v × (base / 100) divides a whole
// base with whole-number division (250 / 100 is 2, 99 / 100 is 0), while a real base divides
// exactly. Formulas evaluate left to right, and each step keeps the kind: whole with whole stays
// whole, anything with a real becomes real. Whole arithmetic saturates at the 64-bit limits
// instead of overflowing, and a whole division by zero gives 0.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace game {

class Number {
 public:
  constexpr Number() = default;
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  constexpr Number(I value) : whole_(static_cast<std::int64_t>(value)) {}
  template <std::floating_point F>
  constexpr Number(F value) : real_(static_cast<double>(value)), is_real_(true) {}

  constexpr bool is_whole() const { return !is_real_; }
  constexpr bool is_real() const { return is_real_; }

  // The value cut toward zero; reals beyond the 64-bit range saturate, NaN gives 0.
  constexpr std::int64_t whole() const { return is_real_ ? cut(real_) : whole_; }
  constexpr double real() const { return is_real_ ? real_ : static_cast<double>(whole_); }
  // The same value as a whole number, cut toward zero.
  constexpr Number truncated() const { return Number(whole()); }

  // Decimal digits for a whole number; a real as six decimals without trailing zeros and point
  // (1234.0 gives "1234", 12.5 gives "12.5").
  std::string text() const {
    if (!is_real_) return std::to_string(whole_);
    if (!std::isfinite(real_)) return std::isnan(real_) ? "nan" : (real_ > 0 ? "inf" : "-inf");
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.6f", real_);
    std::string out(buffer);
    while (!out.empty() && out.back() == '0') out.pop_back();
    if (!out.empty() && out.back() == '.') out.pop_back();
    if (out == "-0") out = "0";
    return out;
  }

  friend constexpr Number operator+(Number a, Number b) {
    if (a.is_real_ || b.is_real_) return Number(a.real() + b.real());
    std::int64_t out = 0;
    if (__builtin_add_overflow(a.whole_, b.whole_, &out)) return Number(saturated(b.whole_ > 0));
    return Number(out);
  }
  friend constexpr Number operator-(Number a, Number b) {
    if (a.is_real_ || b.is_real_) return Number(a.real() - b.real());
    std::int64_t out = 0;
    if (__builtin_sub_overflow(a.whole_, b.whole_, &out)) return Number(saturated(b.whole_ < 0));
    return Number(out);
  }
  friend constexpr Number operator*(Number a, Number b) {
    if (a.is_real_ || b.is_real_) return Number(a.real() * b.real());
    std::int64_t out = 0;
    if (__builtin_mul_overflow(a.whole_, b.whole_, &out)) {
      return Number(saturated((a.whole_ < 0) == (b.whole_ < 0)));
    }
    return Number(out);
  }
  // Whole by whole divides and cuts toward zero; anything else divides exactly.
  friend constexpr Number operator/(Number a, Number b) {
    if (a.is_real_ || b.is_real_) return Number(a.real() / b.real());
    if (b.whole_ == 0) return Number(0);
    if (b.whole_ == -1) return Number(0) - a;  // saturates for the lowest value
    return Number(a.whole_ / b.whole_);
  }
  constexpr Number operator-() const { return Number(0) - *this; }
  constexpr Number& operator+=(Number other) { return *this = *this + other; }
  constexpr Number& operator-=(Number other) { return *this = *this - other; }
  constexpr Number& operator*=(Number other) { return *this = *this * other; }
  constexpr Number& operator/=(Number other) { return *this = *this / other; }

  // Comparisons are by value, whatever the kinds: 3 equals 3.0.
  friend constexpr bool operator==(Number a, Number b) {
    if (!a.is_real_ && !b.is_real_) return a.whole_ == b.whole_;
    return a.real() == b.real();
  }
  friend constexpr bool operator<(Number a, Number b) {
    if (!a.is_real_ && !b.is_real_) return a.whole_ < b.whole_;
    return a.real() < b.real();
  }
  friend constexpr bool operator>(Number a, Number b) { return b < a; }
  friend constexpr bool operator<=(Number a, Number b) { return !(b < a); }
  friend constexpr bool operator>=(Number a, Number b) { return !(a < b); }

  // Cuts a real toward zero into the 64-bit range (NaN gives 0).
  static constexpr std::int64_t cut(double value) {
    if (!(value == value)) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
  }

 private:
  static constexpr std::int64_t saturated(bool upward) {
    return upward ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }

  std::int64_t whole_ = 0;
  double real_ = 0.0;
  bool is_real_ = false;
};

}  // namespace game
