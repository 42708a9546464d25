/*
 * Checks that a log line goes only to the innermost live capture, and that the outer one collects
 * again once the inner one leaves its scope.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(Log, CaptureCollectsPrefixedLinesInnermostFirst) {
  LogCapture outer;
  log_info("started");
  {
    LogCapture inner;
    log_error("disk full");
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"[error] disk full"});
  }
  log_error("after");
  EXPECT_EQ(outer.lines(), (std::vector<std::string>{"[info] started", "[error] after"}));
  EXPECT_TRUE(outer.contains("after"));
  EXPECT_FALSE(outer.contains("disk"));
}

}  // namespace
}  // namespace engine
