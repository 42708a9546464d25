#pragma once
// "--name value" options and bare words of a command line.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace backend {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CommandLine {
 public:
  // `flags` are options that take no value.
  CommandLine(const std::vector<std::string>& args, const std::set<std::string>& flags = {});

  const std::vector<std::string>& words() const { return words_; }
  std::optional<std::string> get(const std::string& name) const;
  std::string require(const std::string& name) const;
  std::int64_t integer(const std::string& name, std::int64_t fallback) const;
  // The same, refused with a UsageError outside [low, high].
  std::int64_t integer(const std::string& name, std::int64_t fallback, std::int64_t low, std::int64_t high) const;
  bool flag(const std::string& name) const { return options_.count(name) != 0; }
  // Throws UsageError naming any option outside `known`.
  void only(const std::set<std::string>& known) const;

 private:
  std::vector<std::string> words_;
  std::map<std::string, std::string> options_;
};

}  // namespace backend
