#pragma once
// Health as a share of its maximum, for bars and the low-health triggers.

#include <cmath>

#include "game/numbers/number.h"

namespace game {

// health / max_health × 100 as a real: 0 for a maximum at or below 0 (a gate's halving can reach
// it), never NaN or infinite.
inline double health_percent(Number health, Number max_health) {
  if (max_health <= 0) return 0;
  const double percent = health.real() / max_health.real() * 100;
  return std::isfinite(percent) ? percent : 0;
}

}  // namespace game
