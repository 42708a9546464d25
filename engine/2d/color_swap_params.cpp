/*
 * Maps parameter names onto the pair array. Setting and reading share one parser, so they accept
 * exactly the same names.
 */
#include "engine/2d/color_swap_params.h"

#include <charconv>

namespace engine {

namespace {

struct ParamName {
  int pair = 0;  // 0-based
  bool from = false;
};

std::optional<ParamName> parse_name(std::string_view name) {
  bool from = name.starts_with("from_");
  if (!from && !name.starts_with("to_")) return std::nullopt;
  std::string_view digits = name.substr(from ? 5 : 3);
  int number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The rest of the name must be one whole number without leading zeros, so "from_01" and "to_3x"
  // are refused and each colour has a single spelling.
  if (error != std::errc{} || end != digits.data() + digits.size() || digits.starts_with('0')) return std::nullopt;
  if (number < 1 || number > ColorSwapParams::kPairs) return std::nullopt;
  // "to_21" gives pair 20 with `from` false, the last slot of the array.
  return ParamName{number - 1, from};
}

}  // namespace

bool ColorSwapParams::set(std::string_view name, Color color) {
  auto param = parse_name(name);
  if (!param) return false;
  ColorSwapPair& pair = pairs_[param->pair];
  (param->from ? pair.from : pair.to) = color;
  return true;
}

std::optional<Color> ColorSwapParams::get(std::string_view name) const {
  auto param = parse_name(name);
  if (!param) return std::nullopt;
  const ColorSwapPair& pair = pairs_[param->pair];
  return param->from ? pair.from : pair.to;
}

}  // namespace engine
