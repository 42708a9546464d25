/*
 * Splits arguments into bare words, kept in order, and named options, then hands out option values
 * with checks. Bad input is reported by throwing UsageError.
 */
#include "backend/command_line.h"

namespace backend {

CommandLine::CommandLine(const std::vector<std::string>& args, const std::set<std::string>& flags) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      words_.push_back(arg);
      continue;
    }
    const std::string name = arg.substr(2);
    if (flags.count(name)) {
      options_[name] = "";
    } else if (i + 1 < args.size()) {
      // Takes the next argument whatever it looks like, so "--gold -5" works and "--text --to"
      // makes "--to" the text. A repeated option keeps its last value.
      options_[name] = args[++i];
    } else {
      throw UsageError("--" + name + " needs a value");
    }
  }
}

std::optional<std::string> CommandLine::get(const std::string& name) const {
  const auto it = options_.find(name);
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

std::string CommandLine::require(const std::string& name) const {
  const auto value = get(name);
  // An empty value counts as missing here, although get returns it.
  if (!value || value->empty()) throw UsageError("--" + name + " is required");
  return *value;
}

std::int64_t CommandLine::integer(const std::string& name, std::int64_t fallback) const {
  const auto value = get(name);
  if (!value) return fallback;
  try {
    std::size_t used = 0;
    const std::int64_t number = std::stoll(*value, &used);
    // stoll stops at the first character it cannot use: "12abc" gives 12 with `used` at 2 of 5,
    // and falls through to the error. Values too large for 64 bits get there through the catch.
    if (used == value->size()) return number;
  } catch (const std::exception&) {
  }
  throw UsageError("--" + name + " must be a whole number");
}

std::int64_t CommandLine::integer(const std::string& name, std::int64_t fallback, std::int64_t low,
                                  std::int64_t high) const {
  const std::int64_t number = integer(name, fallback);
  // The fallback is checked too, so one outside the range makes the option mandatory.
  if (number < low || number > high) {
    throw UsageError("--" + name + " must be from " + std::to_string(low) + " to " + std::to_string(high));
  }
  return number;
}

void CommandLine::only(const std::set<std::string>& known) const {
  for (const auto& [name, value] : options_) {
    if (!known.count(name)) throw UsageError("unknown option --" + name);
  }
}

}  // namespace backend
