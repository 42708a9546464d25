/*
 * Draws numbers from one shared engine, so every draw shifts the results of those after it; empty
 * ranges return early and draw nothing.
 */
#include "engine/services/random.h"

namespace engine {

Random Random::from_entropy() {
  std::random_device device;
  const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  return Random(seed);
}

std::int64_t Random::integer(std::int64_t lo, std::int64_t hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
}

double Random::real(double lo, double hi) {
  // Written as a negation so that a NaN bound also returns lo.
  if (!(hi > lo)) return lo;
  return std::uniform_real_distribution<double>(lo, hi)(engine_);
}

std::size_t Random::index(std::size_t count) {
  if (count == 0) return 0;
  // The check above keeps count - 1 from wrapping around at zero.
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine_);
}

std::uint64_t Random::bits() { return engine_(); }

}  // namespace engine
