#include "tests/e2e/support/waiting.h"

#include <chrono>
#include <thread>

namespace e2e {

bool run_until(engine::TestServices& services, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kBackendWait;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    services.step(1, 0.1);
    // The replies arrive on the transport's own threads; give them the processor.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace e2e
