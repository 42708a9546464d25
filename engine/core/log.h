#pragma once
// Diagnostics to stderr, one line per message with a level prefix ("[info] ", "[error] ").

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void log_info(std::string_view message);
void log_error(std::string_view message);

// While alive, log lines (with their prefix) are collected here instead of going to stderr.
// Captures nest: the innermost one receives the lines. Safe to log from any thread.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines() const;
  bool contains(std::string_view text) const;  // true if any line holds `text`

 private:
  friend void log_info(std::string_view);
  friend void log_error(std::string_view);
  static void write(std::string line);

  LogCapture* outer_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace engine
