/*
 * Checks the binary value format in both directions: what the encoder writes, what the decoder
 * accepts, and the reason given for each refusal. One document using every type serves the
 * round-trip, damage and truncation tests. Small inputs are spelled out byte by byte as version 1,
 * which has no checksum, and can be turned into the version 2 form that the encoder writes. The
 * last test holds the encoder to the decoder's limits.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cmath>
#include <limits>

#include "engine/core/value_file.h"

namespace engine {
namespace {

// A play-data shaped value using every type, whole and real numbers side by side and keys of
// several types.
Variant typed_document() {
  Dictionary colours;
  colours.set(3, Dictionary{{"selected", 1}, {"own", VariantArray{1, 2}}});
  colours.set(45, Dictionary{{"selected", 0}, {"own", VariantArray{}}});
  Dictionary mixed_keys;
  // The integer 1, the real 1.0 and the text "1" must stay three separate keys, so key comparison
  // has to respect the type.
  mixed_keys.set(1, "int");
  mixed_keys.set(1.0, "real");
  mixed_keys.set("1", "text");
  mixed_keys.set(false, "bool");
  mixed_keys.set(Variant(), "null");
  // The two extreme integers test the full 64-bit range. The name is cut to four bytes and so ends
  // in a NUL, which must survive as ordinary text.
  Dictionary body{{"level", 12},
                  {"multiplier", 1.0},
                  {"ratio", -0.125},
                  {"gold", std::numeric_limits<std::int64_t>::max()},
                  {"debt", std::numeric_limits<std::int64_t>::min()},
                  {"nan", std::nan("")},
                  {"name", std::string("Z\xC3\xA9\0x", 4)},
                  {"empty", ""},
                  {"colors_db", colours},
                  {"mixed", mixed_keys},
                  {"units", VariantArray{Dictionary{{"id", 7}, {"sword", Variant()}}, true, 2.5}}};
  return Dictionary{{"id", "device"}, {"logged", false}, {"data", Dictionary{{"data", body}}}};
}

// A file as written before the checksum came in (version 1): no trailer.
std::string bytes(std::initializer_list<int> values) {
  std::string out("CLV\x01", 4);
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// The same value as written today: version 2 and the CRC-32 of everything before it.
std::string checked(std::string plain) {
  // The version must change before the sum is taken, because the checksum covers the header too.
  plain[3] = '\x02';
  const auto crc = static_cast<std::uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(plain.data()),
                                                    static_cast<uInt>(plain.size())));
  // Least significant byte first: 0x11223344 is appended as 44 33 22 11.
  for (int i = 0; i < 4; ++i) plain += static_cast<char>((crc >> (8 * i)) & 0xFF);
  return plain;
}

TEST(ValueFile, RoundTripKeepsEveryTypeAndOrder) {
  const Variant doc = typed_document();
  ParseResult<Variant> back = decode_value(*encode_value(doc).value);
  ASSERT_TRUE(back) << back.error;
  // The document contains a NaN, so this relies on Variant treating two NaNs as equal.
  EXPECT_EQ(*back.value, doc);

  const Dictionary& body = back.value->as_dictionary().find("data")->as_dictionary().find("data")->as_dictionary();
  // 12 and 1.0 are both whole, yet each keeps its own type, unlike in JSON.
  EXPECT_TRUE(body.find("level")->is_int());
  EXPECT_TRUE(body.find("multiplier")->is_real());
  const Dictionary& colours = body.find("colors_db")->as_dictionary();
  EXPECT_EQ(colours.keys(), (std::vector<Variant>{3, 45}));
  EXPECT_TRUE(colours.keys().front().is_int());
  EXPECT_EQ(body.find("mixed")->as_dictionary().keys(),
            (std::vector<Variant>{1, 1.0, "1", false, Variant()}));
  EXPECT_EQ(body.keys(), doc.as_dictionary().find("data")->as_dictionary().find("data")->as_dictionary().keys());
}

TEST(ValueFile, EncodesScalarsCompactly) {
  struct Case {
    Variant value;
    std::string encoded;
  };
  // The first byte is the type tag. Integers are zigzag coded, 0, -1, 1 becoming 0, 1, 2, then
  // split into groups of 7 bits, lowest first, with the high bit set on all but the last. So 64
  // becomes 128 and is written 0x80 0x01. Reals are the 8 IEEE bytes, lowest first. Text, arrays
  // and dictionaries put their length or count before the contents, and each dictionary key comes
  // right before its value.
  const Case cases[] = {
      {Variant(), bytes({0})},
      {false, bytes({1})},
      {true, bytes({2})},
      {0, bytes({3, 0})},
      {-1, bytes({3, 1})},
      {64, bytes({3, 0x80, 0x01})},
      {1.0, bytes({4, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
      {"ab", bytes({5, 2, 'a', 'b'})},
      {VariantArray{Variant()}, bytes({6, 1, 0})},
      {Dictionary{{1, true}}, bytes({7, 1, 3, 2, 2})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(encode_value(c.value).value, checked(c.encoded));
    EXPECT_EQ(*decode_value(checked(c.encoded)).value, c.value);
    EXPECT_EQ(*decode_value(c.encoded).value, c.value) << "a file without the checksum still reads";
  }
}

// Damage that leaves a decodable value behind (a zero-filled tail reads as nulls and NUL bytes) is
// still refused, so the backup can take over instead of a hollow record.
TEST(ValueFile, DamageThatStillDecodesIsRefused) {
  const std::string full = *encode_value(typed_document()).value;
  // Tails of up to 4 bytes damage only the checksum; longer ones reach into the value itself.
  for (std::size_t tail = 1; tail <= 64 && tail < full.size(); ++tail) {
    std::string zeroed = full;
    std::fill(zeroed.end() - static_cast<std::ptrdiff_t>(tail), zeroed.end(), '\0');
    ParseResult<Variant> result = decode_value(zeroed);
    EXPECT_FALSE(result) << "zero-filled tail of " << tail;
  }
  // Covers every part of the file: the letters, the version byte, the value and the checksum.
  for (std::size_t at = 0; at < full.size(); ++at) {
    std::string flipped = full;
    flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
    EXPECT_FALSE(decode_value(flipped)) << "byte " << at << " changed";
  }
  std::string damaged = full;
  // The middle byte belongs to the value, so the header still passes and the checksum is what
  // reports the damage.
  damaged[full.size() / 2] ^= 0x01;
  EXPECT_NE(decode_value(damaged).error.find("checksum mismatch"), std::string::npos);
}

TEST(ValueFile, EveryTruncationIsAnError) {
  const std::string full = *encode_value(typed_document()).value;
  // The longest cut tried loses a single byte of the checksum, and even that is refused.
  for (std::size_t length = 0; length < full.size(); ++length) {
    ParseResult<Variant> result = decode_value(std::string_view(full).substr(0, length));
    ASSERT_FALSE(result) << length;
    EXPECT_FALSE(result.error.empty());
  }
}

// The null at the centre counts as a level, so the loop wraps it in depth - 1 arrays of one item
// each, and depth 1 is a bare null.
std::string deep_arrays(int depth) {
  std::string out("CLV\x01", 4);
  for (int i = 1; i < depth; ++i) out += "\x06\x01";
  out += '\0';
  return out;
}

TEST(ValueFile, RejectsCorruptAndHostileInput) {
  struct Case {
    std::string input;
    std::string_view reason;
  };
  // Most rows use version 1, so no checksum error can hide the reason under test. 0x80 0x00 is a
  // longer spelling of 0 and is refused. Nine groups hold 63 bits, so the 0x02 in a tenth would
  // need bit 64. Two dictionary entries take at least four bytes, but only three follow in {7, 2,
  // 0, 0, 0}. The oversized input has no valid header either, so its size must be checked first.
  const Case cases[] = {
      {"", "not a value file"},
      {"CLX\x01\x00", "not a value file"},
      {std::string("CLV\x03\x00", 5), "unsupported version"},
      {std::string("CLV\x02\x00", 5), "truncated"},
      {"CLV", "unsupported version"},
      {bytes({}), "truncated"},
      {bytes({9}), "unknown type tag"},
      {bytes({0xFF}), "unknown type tag"},
      {bytes({6, 1, 8}), "unknown type tag"},
      {bytes({0, 0}), "unexpected bytes after the value"},
      {bytes({4, 0, 0, 0}), "truncated"},
      {bytes({3, 0x80}), "truncated"},
      {bytes({3, 0x80, 0x00}), "badly formed number"},
      {bytes({3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02}), "number too large"},
      {bytes({5, 4, 'a', 'b'}), "length exceeds the data"},
      {bytes({5, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), "length exceeds the data"},
      {bytes({6, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), "length exceeds the data"},
      {bytes({7, 2, 0, 0, 0}), "length exceeds the data"},
      {bytes({7, 2, 3, 2, 0, 3, 2, 1}), "repeated dictionary key"},
      {bytes({7, 1, 8, 0}), "unknown type tag"},
      {deep_arrays(kValueFileMaxDepth + 1), "nesting too deep"},
      {std::string(kValueFileMaxBytes + 1, '\0'), "file too large"},
  };
  for (const Case& c : cases) {
    ParseResult<Variant> result = decode_value(c.input);
    // Only the first 16 bytes are shown, because one of the inputs is larger than a whole file may
    // be.
    EXPECT_FALSE(result) << testing::PrintToString(c.input.substr(0, 16));
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << result.error;
  }
  EXPECT_TRUE(decode_value(deep_arrays(kValueFileMaxDepth)));
}

TEST(ValueFile, BoundsTheNumberOfValues) {
  // One array of nulls: one byte each, so the count fits the data but not the value cap.
  std::string input = bytes({6, 0x80, 0x80, 0x40});  // 1 << 20 items
  // Tag 0 is a null, so the data holds exactly the promised number of items and the length check
  // passes.
  input.append(std::size_t{1} << 20, '\0');
  EXPECT_NE(decode_value(input).error.find("too many values"), std::string::npos);
}

// Makes depth arrays around a null, which is depth + 1 levels; that is why the deepest case below
// asks for the limit minus one.
Variant nested_arrays(int depth) {
  Variant value;
  for (int i = 0; i < depth; ++i) value = VariantArray{std::move(value)};
  return value;
}

// The writer refuses exactly what the reader would: a value file that is written always reads back.
TEST(ValueFile, WritesOnlyWhatReadsBack) {
  Dictionary many_keys;  // each entry is two values: the key and its value
  // Half the cap in entries already uses up the cap in keys and values, with the map itself still
  // to count.
  for (std::int64_t key = 0; key < static_cast<std::int64_t>(kValueFileMaxValues / 2); ++key) many_keys.set(key, 0);
  struct Case {
    const char* name;
    Variant value;
    const char* refusal;  // nullptr: written and read back
  };
  // The last text alone is as long as a whole file may be, leaving no room for the header, tag,
  // length and checksum.
  const Case cases[] = {
      {"the deepest readable nesting", nested_arrays(kValueFileMaxDepth - 1), nullptr},
      {"one level deeper", nested_arrays(kValueFileMaxDepth), "nesting too deep"},
      {"a map whose keys pass the value cap", Variant(many_keys), "too many values"},
      {"more bytes than a file may hold", Variant(std::string(kValueFileMaxBytes, 'x')), "too large"},
  };
  for (const Case& c : cases) {
    ParseResult<std::string> encoded = encode_value(c.value);
    if (c.refusal == nullptr) {
      // Stops the test here on failure, because the next line dereferences the encoded text.
      ASSERT_TRUE(encoded) << c.name << ": " << encoded.error;
      EXPECT_TRUE(decode_value(*encoded.value)) << c.name;
    } else {
      EXPECT_FALSE(encoded) << c.name;
      EXPECT_NE(encoded.error.find(c.refusal), std::string::npos) << c.name << ": " << encoded.error;
    }
  }
}

}  // namespace
}  // namespace engine
