#pragma once
// The outcome of reading outside input, or of writing what a reader must take back: a value, or a
// text saying why there is none.

#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
struct ParseResult {
  std::optional<T> value;
  std::string error;

  static ParseResult ok(T v) { return {std::move(v), {}}; }
  static ParseResult fail(std::string why) { return {std::nullopt, std::move(why)}; }

  explicit operator bool() const { return value.has_value(); }
};

}  // namespace engine
