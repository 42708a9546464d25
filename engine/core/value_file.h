#pragma once
// The typed binary encoding of the per-user files: one Variant with every type kept (a whole
// number stays whole, a real stays real, a whole-number key stays a whole-number key).
//
// Layout: the 4 bytes "CLV" 0x02 (magic and version), then one value, then a CRC-32 (little-endian)
// of every byte before it, then nothing. Files of version 0x01, written before the checksum, have
// no CRC and still read. A value is a tag byte followed by its payload:
//   0 null | 1 false | 2 true | 3 int: zigzag LEB128 | 4 real: 8 bytes IEEE 754, little-endian
//   5 string: LEB128 byte count, bytes | 6 array: LEB128 count, values
//   7 dictionary: LEB128 count, key then value for each entry (no key twice), in order
// Decoding checks every count against the bytes left and the caps below, so truncated, corrupt or
// hostile input yields an error and never a large allocation.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/core/variant.h"

namespace engine {

inline constexpr std::size_t kValueFileMaxBytes = 16u << 20;
inline constexpr int kValueFileMaxDepth = 128;
inline constexpr std::size_t kValueFileMaxValues = 1u << 20;

// Refuses (with the reason) a value that decode_value would refuse: nested deeper than
// kValueFileMaxDepth, more than kValueFileMaxValues values (keys count), more than
// kValueFileMaxBytes encoded.
ParseResult<std::string> encode_value(const Variant& value);
ParseResult<Variant> decode_value(std::string_view bytes);

}  // namespace engine
