/*
 * Turns a Variant into a checksummed byte string and back. The writer appends tag and payload
 * recursively to one buffer, then adds the checksum; the reader checks size, magic, version and
 * checksum before it decodes anything, then walks the bytes with a single cursor. Both sides count
 * values and depth in the same way, so a limit changed on one side must change on the other. Inner
 * steps return false after storing a reason, which the outermost call turns into a failed result.
 */
#include "engine/core/value_file.h"

#include <zlib.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::string_view kMagic("CLV", 3);
constexpr char kPlainVersion = 1;    // read only: files written before the checksum
constexpr char kCheckedVersion = 2;  // the value is followed by a CRC-32 of every byte before it
// The magic plus the one version byte.
constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kChecksumBytes = 4;

// The first crc32 call, with a null buffer, yields zlib's starting value; an empty input returns
// just that.
std::uint32_t checksum(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most a uInt per call; the file cap keeps one call enough, the loop keeps it true.
  for (std::size_t at = 0; at < bytes.size();) {
    const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), chunk);
    at += chunk;
  }
  return static_cast<std::uint32_t>(crc);
}

// Lowest byte first: 0x01020304 is stored as 04 03 02 01.
void put_u32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Needs at least four bytes. Each goes through unsigned char first, since a negative char would be
// sign-extended and set all the higher bits.
std::uint32_t get_u32(std::string_view bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return v;
}

// These numbers are stored in files, so reordering the list or inserting before its end would
// change the meaning of existing ones.
enum Tag : unsigned char { kNull, kFalse, kTrue, kInt, kReal, kString, kArray, kDictionary };

// Seven bits per byte, low group first, with the top bit set on all but the last: 300 becomes AC
// 02.
void put_varint(std::string& out, std::uint64_t v) {
  while (v >= 0x80) {
    out += static_cast<char>((v & 0x7F) | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
}

// Stores the bit pattern, not a decimal form, so -0.0 and infinities come back exactly.
void put_real(std::string& out, double d) {
  auto bits = std::bit_cast<std::uint64_t>(d);
  for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// Writes values while counting them as the reader will, so that nothing is written that the
// reader would refuse.
class ValueWriter {
 public:
  // Serves one file per writer, because values_ is not reset. The checksum is computed before its
  // own bytes are appended, and the final size test counts them too.
  ParseResult<std::string> write_file(const Variant& value) {
    out_ = kMagic;
    out_ += kCheckedVersion;
    if (!write(value, 1)) return ParseResult<std::string>::fail("value file: " + error_);
    put_u32(out_, checksum(out_));
    if (out_.size() > kValueFileMaxBytes) return ParseResult<std::string>::fail("value file: too large");
    return ParseResult<std::string>::ok(std::move(out_));
  }

 private:
  bool error(const char* what) {
    error_ = what;
    return false;
  }

  // The root is at depth 1 and each container's items are one deeper. The size test runs before a
  // value is added, so the last one can overshoot; write_file catches that.
  bool write(const Variant& value, int depth) {
    if (depth > kValueFileMaxDepth) return error("nesting too deep");
    if (++values_ > kValueFileMaxValues) return error("too many values");
    if (out_.size() > kValueFileMaxBytes) return error("too large");
    switch (value.type()) {
      case Variant::Type::Null: out_ += static_cast<char>(kNull); return true;
      case Variant::Type::Bool: out_ += static_cast<char>(value.as_bool() ? kTrue : kFalse); return true;
      case Variant::Type::Int: {
        auto u = static_cast<std::uint64_t>(value.as_int());
        out_ += static_cast<char>(kInt);
        // Zigzag keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3. The shift is
        // done unsigned so that the top bit can drop out.
        put_varint(out_, (u << 1) ^ (value.as_int() < 0 ? ~std::uint64_t{0} : 0));  // zigzag
        return true;
      }
      case Variant::Type::Real:
        out_ += static_cast<char>(kReal);
        put_real(out_, value.as_real());
        return true;
      case Variant::Type::String:
        out_ += static_cast<char>(kString);
        put_varint(out_, value.as_string().size());
        out_ += value.as_string();
        return true;
      case Variant::Type::Array:
        out_ += static_cast<char>(kArray);
        put_varint(out_, value.as_array().size());
        for (const Variant& item : value.as_array())
          if (!write(item, depth + 1)) return false;
        return true;
      case Variant::Type::Dictionary:
        out_ += static_cast<char>(kDictionary);
        put_varint(out_, value.as_dictionary().size());
        // A key is written as a full value, with its own tag, and counts toward the value and
        // depth limits as the reader counts it.
        for (const auto& [key, item] : value.as_dictionary())
          if (!write(key, depth + 1) || !write(item, depth + 1)) return false;
        return true;
    }
    return error("unknown type");
  }

  std::string out_;
  std::size_t values_ = 0;
  std::string error_;
};

// Keeps a view of the input, not a copy, so the bytes must outlive the reader. pos_ never passes
// the end of bytes_, which keeps left() from wrapping around.
class ValueReader {
 public:
  explicit ValueReader(std::string_view bytes) : bytes_(bytes) {}

  ParseResult<Variant> read_file() {
    if (bytes_.size() > kValueFileMaxBytes) return fail("file too large");
    if (bytes_.substr(0, kMagic.size()) != kMagic) return fail("not a value file");
    // Three bytes can hold the magic alone; this guards the read of the version byte below.
    if (bytes_.size() < kHeaderBytes) return fail("unsupported version");
    const char version = bytes_[kMagic.size()];
    if (version == kCheckedVersion) {
      // A torn or zero-filled write can still decode as a value; only the checksum tells.
      if (bytes_.size() < kHeaderBytes + kChecksumBytes) return fail("truncated");
      const std::size_t body_end = bytes_.size() - kChecksumBytes;
      if (checksum(bytes_.substr(0, body_end)) != get_u32(bytes_.substr(body_end))) return fail("checksum mismatch");
      // Cuts the checksum off the view, so the value cannot run into it and the test for trailing
      // bytes works the same for both versions.
      bytes_ = bytes_.substr(0, body_end);
    } else if (version != kPlainVersion) {
      return fail("unsupported version");
    }
    pos_ = kHeaderBytes;
    Variant value;
    if (!read_value(value, 1)) return fail(error_);
    if (pos_ != bytes_.size()) return fail("unexpected bytes after the value");
    return ParseResult<Variant>::ok(std::move(value));
  }

 private:
  // Header and checksum failures report byte 0, as pos_ has not moved yet.
  ParseResult<Variant> fail(const std::string& what) const {
    return ParseResult<Variant>::fail("value file: " + what + " at byte " + std::to_string(pos_));
  }

  bool error(const char* what) {
    error_ = what;
    return false;
  }

  std::size_t left() const { return bytes_.size() - pos_; }

  bool read_byte(unsigned char& out) {
    if (left() == 0) return error("truncated");
    out = static_cast<unsigned char>(bytes_[pos_++]);
    return true;
  }

  // LEB128 in its shortest form, at most 64 bits.
  bool read_varint(std::uint64_t& out) {
    out = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      unsigned char b;
      if (!read_byte(b)) return false;
      // Nine bytes have supplied 63 bits, so the tenth may add just one; anything above 1 would
      // overflow or announce an eleventh byte.
      if (shift == 63 && b > 1) return error("number too large");
      out |= std::uint64_t{b & 0x7Fu} << shift;
      if ((b & 0x80) == 0) {
        // A final zero byte adds nothing, so 80 00 is refused as a longer spelling of 0. Each
        // number thus has one encoding.
        if (b == 0 && shift > 0) return error("badly formed number");
        return true;
      }
    }
    return error("number too large");
  }

  // A count of items that each take at least `min_bytes`; it must fit in what is left.
  bool read_count(std::uint64_t& out, std::size_t min_bytes) {
    if (!read_varint(out)) return false;
    // Dividing what is left avoids the overflow that multiplying a huge count could cause. With 9
    // bytes left and 2 per entry, at most 4 entries pass.
    if (out > left() / min_bytes) return error("length exceeds the data");
    return true;
  }

  // Room is reserved for at most this many items up front; the rest grows with what is read.
  static std::size_t initial_room(std::uint64_t count) {
    // An item can take one byte in the file but far more as a Variant, so reserving the full count
    // would let a small file claim much memory.
    return static_cast<std::size_t>(std::min<std::uint64_t>(count, 4096));
  }

  // The depth test bounds the recursion through arrays and dictionaries, and so the stack that
  // nested input can use.
  bool read_value(Variant& out, int depth) {
    if (depth > kValueFileMaxDepth) return error("nesting too deep");
    if (++values_ > kValueFileMaxValues) return error("too many values");
    unsigned char tag;
    if (!read_byte(tag)) return false;
    switch (tag) {
      case kNull: out = Variant(); return true;
      case kFalse: out = false; return true;
      case kTrue: out = true; return true;
      case kInt: {
        std::uint64_t u;
        if (!read_varint(u)) return false;
        // The added 1 makes the mask a negation of the low bit: zero for even u, all ones for odd.
        // So 3 gives 1 with every bit flipped, which is -2.
        out = static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));  // undo zigzag
        return true;
      }
      case kReal: return read_real(out);
      case kString: return read_string(out);
      case kArray: return read_array(out, depth);
      case kDictionary: return read_dictionary(out, depth);
      // Steps back so that the reported position is that of the tag itself.
      default: --pos_; return error("unknown type tag");
    }
  }

  bool read_real(Variant& out) {
    if (left() < 8) return error("truncated");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= std::uint64_t{static_cast<unsigned char>(bytes_[pos_++])} << (8 * i);
    out = std::bit_cast<double>(bits);
    return true;
  }

  bool read_string(Variant& out) {
    std::uint64_t length;
    if (!read_count(length, 1)) return false;
    // read_count has already checked that this many bytes are left, so the substring is not cut
    // short and pos_ stays in range.
    out = std::string(bytes_.substr(pos_, length));
    pos_ += length;
    return true;
  }

  bool read_array(Variant& out, int depth) {
    std::uint64_t count;
    if (!read_count(count, 1)) return false;
    VariantArray array;
    array.reserve(initial_room(count));
    for (std::uint64_t i = 0; i < count; ++i) {
      // Decodes straight into the new slot. The reference stays good because nested reads do not
      // touch this array.
      if (!read_value(array.emplace_back(), depth + 1)) return false;
    }
    out = std::move(array);
    return true;
  }

  bool read_dictionary(Variant& out, int depth) {
    std::uint64_t count;
    // The smallest entry is two bytes: a bare tag for the key and one for the value.
    if (!read_count(count, 2)) return false;
    Dictionary dict;
    dict.reserve(initial_room(count));
    for (std::uint64_t i = 0; i < count; ++i) {
      Variant key, value;
      if (!read_value(key, depth + 1) || !read_value(value, depth + 1)) return false;
      const std::size_t before = dict.size();
      dict.set(std::move(key), std::move(value));
      // If the size did not grow, the key was already there. The partly built dictionary is
      // dropped and decoding fails.
      if (dict.size() == before) return error("repeated dictionary key");
    }
    out = std::move(dict);
    return true;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  std::size_t values_ = 0;
  std::string error_;
};

}  // namespace

ParseResult<std::string> encode_value(const Variant& value) { return ValueWriter().write_file(value); }

ParseResult<Variant> decode_value(std::string_view bytes) { return ValueReader(bytes).read_file(); }

}  // namespace engine
