/*
 * Turns two 64-bit words into UUID text, high word first, with the version and variant bits forced
 * before printing.
 */
#include "engine/services/uuid.h"

#include <random>

namespace engine {

std::string format_uuid_v4(std::uint64_t high, std::uint64_t low) {
  high = (high & ~0xF000ull) | 0x4000ull;                               // version 4
  low = (low & ~(0xC0ull << 56)) | (0x80ull << 56);                      // variant 10xx
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 32; ++i) {
    const std::uint64_t word = i < 16 ? high : low;
    // Takes the top hex digit first: shift 60 for i = 0 down to 0 for i = 15, then the same for
    // low.
    const int shift = 60 - 4 * (i % 16);
    out += kHex[(word >> shift) & 0xF];
    if (i == 7 || i == 11 || i == 15 || i == 19) out += '-';
  }
  return out;
}

std::string random_uuid_v4() {
  std::random_device device;
  const auto draw64 = [&device] { return (static_cast<std::uint64_t>(device()) << 32) | device(); };
  const std::uint64_t high = draw64();
  return format_uuid_v4(high, draw64());
}

}  // namespace engine
