#pragma once
// The one random generator of a run: seeded once, then only drawn from.

#include <cstddef>
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  static Random from_entropy();  // seeded from std::random_device

  // Uniform whole number in [lo, hi], both included; lo when hi < lo.
  std::int64_t integer(std::int64_t lo, std::int64_t hi);
  // Uniform real in [lo, hi).
  double real(double lo = 0.0, double hi = 1.0);
  // Uniform index in [0, count); 0 when count is 0 (callers check for an empty list).
  std::size_t index(std::size_t count);
  std::uint64_t bits();  // 64 uniform bits

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
