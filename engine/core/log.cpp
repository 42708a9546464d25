/*
 * Routes both log levels through one write step that, under a process-wide lock, hands the line to
 * the innermost live capture or else to stderr. Live captures form a stack linked through outer_,
 * so they must be destroyed in reverse order of creation.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {

std::mutex& log_mutex() {
  static std::mutex m;
  return m;
}

LogCapture*& innermost_capture() {
  static LogCapture* capture = nullptr;
  return capture;
}

}  // namespace

LogCapture::LogCapture() {
  std::lock_guard lock(log_mutex());
  outer_ = innermost_capture();
  innermost_capture() = this;
}

LogCapture::~LogCapture() {
  std::lock_guard lock(log_mutex());
  innermost_capture() = outer_;
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::contains(std::string_view text) const {
  std::lock_guard lock(mutex_);
  for (const std::string& line : lines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

void LogCapture::write(std::string line) {
  std::lock_guard lock(log_mutex());
  if (LogCapture* capture = innermost_capture()) {
    // Taken after the process-wide lock; lines() and contains() take just this one, so the two
    // locks cannot deadlock, and neither reads lines_ in the middle of an append.
    std::lock_guard own(capture->mutex_);
    capture->lines_.push_back(std::move(line));
    return;
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void log_info(std::string_view message) { LogCapture::write("[info] " + std::string(message)); }

void log_error(std::string_view message) { LogCapture::write("[error] " + std::string(message)); }

}  // namespace engine
