/*
 * Implements reading, comparing and hashing of dynamic values. Strict equality and the hash belong
 * together: whatever compares equal must hash equal, which is why NaN and zero get special care in
 * both. Loose equality lets whole and real numbers match and has no hash of its own, so dictionary
 * lookup under it may fall back to a scan.
 */
#include "engine/core/variant.h"

#include <bit>
#include <cmath>
#include <functional>

namespace engine {

// Arrays and dictionaries grow by moving their items; a throwing move would make them copy.
static_assert(std::is_nothrow_move_constructible_v<Variant>);

namespace {

// The seed is multiplied before the value is added, so swapping the two arguments generally
// changes the result. Array hashing relies on this to tell item orders apart.
std::uint64_t mix(std::uint64_t seed, std::uint64_t value) {
  // splitmix64 finaliser over the combined input
  std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + value;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

bool reals_equal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::uint64_t real_bits(double d) {
  // NaN has many bit patterns, but they all count as equal here, so they must share one.
  if (std::isnan(d)) return 0x7FF8000000000000ull;
  if (d == 0) return 0;  // 0.0 and -0.0 are equal, so they hash alike
  return std::bit_cast<std::uint64_t>(d);
}

// True if `r`, cut toward zero, is a value of int64 (so the cast is defined); false for NaN.
bool fits_int64(double r) { return r >= -9223372036854775808.0 && r < 9223372036854775808.0; }

// True if `r` is exactly the whole number `i`.
bool int_equals_real(std::int64_t i, double r) {
  // The range test must come first, since casting an out-of-range real is undefined. Comparing as
  // integers avoids rounding: 9007199254740993 does not equal 9007199254740992.0, though
  // converting it to double would make them match.
  return fits_int64(r) && std::trunc(r) == r && static_cast<std::int64_t>(r) == i;
}

// Both arguments must be numbers; the last line is reached with exactly one Int and one Real.
bool numbers_equal_loosely(const Variant& a, const Variant& b) {
  if (a.is_int() && b.is_int()) return a.as_int() == b.as_int();
  if (a.is_real() && b.is_real()) return reals_equal(a.as_real(), b.as_real());
  return a.is_int() ? int_equals_real(a.as_int(), b.as_real()) : int_equals_real(b.as_int(), a.as_real());
}

// Tries the strict lookup first, then scans the entries, so key 1 can still find 1.0. A missing
// key costs a full pass.
const Variant* find_loosely(const Dictionary& dict, const Variant& key) {
  if (const Variant* exact = dict.find(key)) return exact;
  for (const auto& [k, v] : dict) {
    if (k.equals_loosely(key)) return &v;
  }
  return nullptr;
}

}  // namespace

Variant::Variant(const Variant& other) = default;
Variant::Variant(Variant&& other) noexcept = default;
Variant& Variant::operator=(const Variant& other) = default;
Variant& Variant::operator=(Variant&& other) noexcept = default;
Variant::~Variant() = default;

bool Variant::get_bool(bool fallback) const {
  const bool* b = std::get_if<bool>(&data_);
  return b ? *b : fallback;
}

// A Real is cut, not rounded: 2.9 gives 2 and -2.9 gives -2. Without the range test the cast would
// be undefined for NaN or 1e300.
std::int64_t Variant::get_int(std::int64_t fallback) const {
  if (const auto* i = std::get_if<std::int64_t>(&data_)) return *i;
  if (const auto* r = std::get_if<double>(&data_)) {
    if (fits_int64(*r)) return static_cast<std::int64_t>(*r);
  }
  return fallback;
}

// A whole number beyond 2^53 in size may be rounded, as a double cannot hold them all.
double Variant::get_real(double fallback) const {
  if (const auto* r = std::get_if<double>(&data_)) return *r;
  if (const auto* i = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*i);
  return fallback;
}

std::string Variant::get_string(std::string fallback) const {
  const auto* s = std::get_if<std::string>(&data_);
  return s ? *s : fallback;
}

bool Variant::operator==(const Variant& other) const {
  if (type() != other.type()) return false;
  // The variant's own comparison would make NaN differ from itself. Array items come back through
  // this operator, so the rule holds inside arrays too.
  if (is_real()) return reals_equal(as_real(), other.as_real());
  return data_ == other.data_;
}

bool Variant::equals_loosely(const Variant& other) const {
  // Must come before the type test, which would reject an Int against a Real.
  if (is_number() && other.is_number()) return numbers_equal_loosely(*this, other);
  if (type() != other.type()) return false;
  if (const VariantArray* a = array_ptr()) {
    const VariantArray& b = other.as_array();
    if (a->size() != b.size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i) {
      if (!(*a)[i].equals_loosely(b[i])) return false;
    }
    return true;
  }
  if (const Dictionary* a = dictionary_ptr()) {
    const Dictionary& b = other.as_dictionary();
    if (a->size() != b.size()) return false;
    // Entry order plays no part: each key is looked up in the other dictionary and the two values
    // are compared loosely in turn.
    for (const auto& [key, value] : *a) {
      const Variant* match = find_loosely(b, key);
      if (!match || !value.equals_loosely(*match)) return false;
    }
    return true;
  }
  return *this == other;
}

// The type goes into the seed, so Int 1 and Real 1.0, which are not equal, normally hash apart.
// Text uses std::hash, whose results can differ between standard libraries, so a hash should not
// be stored in files.
std::uint64_t Variant::hash() const {
  const auto tag = static_cast<std::uint64_t>(type());
  switch (type()) {
    case Type::Null: return mix(tag, 0);
    case Type::Bool: return mix(tag, as_bool() ? 1 : 0);
    case Type::Int: return mix(tag, static_cast<std::uint64_t>(as_int()));
    case Type::Real: return mix(tag, real_bits(as_real()));
    case Type::String: return mix(tag, std::hash<std::string>{}(as_string()));
    case Type::Array: {
      std::uint64_t h = mix(tag, as_array().size());
      // Chaining makes the item order count, as it does for array equality.
      for (const Variant& item : as_array()) h = mix(h, item.hash());
      return h;
    }
    case Type::Dictionary: {
      // Order-independent, as dictionary equality is.
      std::uint64_t sum = 0;
      // Addition gives the same sum in any order and wraps around harmlessly. Key and value are
      // mixed first, so swapping values between keys changes the result.
      for (const auto& [key, value] : as_dictionary()) sum += mix(key.hash(), value.hash());
      return mix(tag, sum);
    }
  }
  return 0;
}

const char* Variant::type_name(Type type) {
  switch (type) {
    case Type::Null: return "null";
    case Type::Bool: return "bool";
    case Type::Int: return "int";
    case Type::Real: return "real";
    case Type::String: return "string";
    case Type::Array: return "array";
    case Type::Dictionary: return "dictionary";
  }
  return "unknown";
}

}  // namespace engine
