#pragma once
// How an end-to-end test waits for the real back end: the game runs on while the replies travel.
// Every wait is one generous deadline of wall time that only stops a test that would otherwise hang:
// a loaded machine makes a wait longer, it does not make the test fail.

#include <chrono>
#include <functional>

#include "engine/services/test_services.h"

namespace e2e {

inline constexpr std::chrono::seconds kBackendWait{180};

// Steps frames of a tenth of a second until `done`; false when it is not done by the deadline.
bool run_until(engine::TestServices& services, const std::function<bool()>& done);

}  // namespace e2e
