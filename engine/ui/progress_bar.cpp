/*
 * Computes how full the bar is: 25 between 0 and 50 gives 0.5.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>
#include <cmath>

namespace engine {

double ProgressBar::ratio() const {
  double range = max - min;
  if (!(range > 0) || !std::isfinite(range) || std::isnan(value)) return 0;
  return std::clamp((value - min) / range, 0.0, 1.0);
}

}  // namespace engine
