#pragma once
// How an end-to-end test waits for the real back end: the game runs on while the replies travel.

#include <functional>

#include "engine/services/test_services.h"

namespace e2e {

// Steps frames of a tenth of a second until `done`; false when it is not done in time.
bool run_until(engine::TestServices& services, const std::function<bool()>& done);

}  // namespace e2e
