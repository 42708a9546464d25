#include "engine/services/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// Each signal in a child process of its own, so the handlers and the flag stay out of this one: the
// child lives through the signal and sees it; without the handlers the signal would end it.
TEST(StopSignalsTest, EachStopSignalIsCaughtAndSeenInsteadOfEndingTheProcess) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      catch_stop_signals();
      const bool seen_before = stop_signal_received();
      raise(signal);
      _exit(!seen_before && stop_signal_received() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

}  // namespace
}  // namespace engine
