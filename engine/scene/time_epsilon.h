#pragma once

namespace engine {

// Slack for comparing summed frame times with a target: sixty frames of 1/60 s make one second.
inline constexpr double kTimeEpsilon = 1e-9;

}  // namespace engine
