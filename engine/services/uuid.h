#pragma once
// Random version-4 UUIDs (RFC 4122) in the usual lower-case 8-4-4-4-12 form.

#include <cstdint>
#include <string>

namespace engine {

// The UUID made from 128 random bits; the version and variant bits are set over them.
std::string format_uuid_v4(std::uint64_t high, std::uint64_t low);
// A UUID from the system's random source.
std::string random_uuid_v4();

}  // namespace engine
