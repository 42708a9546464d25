#pragma once
// The dynamic value of documents, files and JSON: null, bool, whole number, real number, text,
// array or dictionary. Game state lives in typed structs; Variant appears only at the edges.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/dictionary.h"

namespace engine {

using VariantArray = std::vector<Variant>;

class Variant {
 public:
  enum class Type { Null, Bool, Int, Real, String, Array, Dictionary };

  Variant() = default;
  // Copies, moves and destruction are out of line: inlined into callers, g++ 12 reports false
  // "may be used uninitialized" warnings inside std::variant.
  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;
  ~Variant();

  Variant(std::nullptr_t) {}
  Variant(bool b) : data_(b) {}
  // Every signed integer and unsigned ones narrower than 64 bits; a uint64 needs an explicit cast.
  template <std::integral T>
    requires(!std::same_as<T, bool> && (std::is_signed_v<T> || sizeof(T) < 8))
  Variant(T i) : data_(static_cast<std::int64_t>(i)) {}
  Variant(double d) : data_(d) {}
  Variant(const char* s) : data_(std::string(s)) {}
  Variant(std::string_view s) : data_(std::string(s)) {}
  Variant(std::string s) : data_(std::move(s)) {}
  Variant(VariantArray a) : data_(std::move(a)) {}
  Variant(Dictionary d) : data_(std::move(d)) {}
  Variant(const void*) = delete;  // stops other pointers from turning into bool

  Type type() const { return static_cast<Type>(data_.index()); }
  bool is_null() const { return type() == Type::Null; }
  bool is_bool() const { return type() == Type::Bool; }
  bool is_int() const { return type() == Type::Int; }
  bool is_real() const { return type() == Type::Real; }
  bool is_number() const { return is_int() || is_real(); }
  bool is_string() const { return type() == Type::String; }
  bool is_array() const { return type() == Type::Array; }
  bool is_dictionary() const { return type() == Type::Dictionary; }

  // Checked accessors: throw std::bad_variant_access on the wrong type. Readers of outside
  // input use the safe ones below instead.
  bool as_bool() const { return std::get<bool>(data_); }
  std::int64_t as_int() const { return std::get<std::int64_t>(data_); }
  double as_real() const { return std::get<double>(data_); }
  const std::string& as_string() const { return std::get<std::string>(data_); }
  const VariantArray& as_array() const { return std::get<VariantArray>(data_); }
  VariantArray& as_array() { return std::get<VariantArray>(data_); }
  const Dictionary& as_dictionary() const { return std::get<Dictionary>(data_); }
  Dictionary& as_dictionary() { return std::get<Dictionary>(data_); }

  // Safe accessors: the fallback on any other type. get_int takes a Real too, cut toward zero
  // (the fallback if it is not finite or out of range); get_real takes an Int too.
  bool get_bool(bool fallback) const;
  std::int64_t get_int(std::int64_t fallback) const;
  double get_real(double fallback) const;
  std::string get_string(std::string fallback) const;
  const VariantArray* array_ptr() const { return std::get_if<VariantArray>(&data_); }
  VariantArray* array_ptr() { return std::get_if<VariantArray>(&data_); }
  const Dictionary* dictionary_ptr() const { return std::get_if<Dictionary>(&data_); }
  Dictionary* dictionary_ptr() { return std::get_if<Dictionary>(&data_); }

  // Same type and value (Int 1 != Real 1.0). Reals compare by value, with NaN equal to NaN so that
  // every value can serve as a dictionary key.
  bool operator==(const Variant& other) const;
  // Like ==, but Int and Real compare by numeric value, also inside arrays and dictionaries.
  bool equals_loosely(const Variant& other) const;
  // Consistent with ==: equal values hash equally.
  std::uint64_t hash() const;

  static const char* type_name(Type type);  // "null", "bool", "int", "real", "string", ...

 private:
  // Alternatives in the order of Type, so that type() is the index.
  std::variant<std::monostate, bool, std::int64_t, double, std::string, VariantArray, Dictionary> data_;
};

}  // namespace engine
