/*
 * Checks that sanitizing drops malformed sequences and control characters while keeping the good
 * text around them, and that lengths and offsets count code points, not bytes.
 */
#include "engine/ui/utf8.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

struct SanitizeCase {
  const char* name;
  std::string input;
  std::string kept;
  // Counted in code points: the two_three_four_bytes row is nine bytes long but has length 3.
  std::size_t length;
};

class Sanitize : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(Sanitize, KeepsWellFormedPrintableCharacters) {
  const SanitizeCase& c = GetParam();
  std::string kept = utf8::sanitized(c.input);
  EXPECT_EQ(kept, c.kept);
  EXPECT_EQ(utf8::length(kept), c.length);
}

// The controls row passes its length, 7, because a string built from the bare literal would end at
// the embedded zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sanitize,
    ::testing::Values(SanitizeCase{"ascii", "Name 1", "Name 1", 6},
                      SanitizeCase{"two_three_four_bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 3},
                      SanitizeCase{"overlong_slash", "a\xC0\xAF" "b", "ab", 2},
                      SanitizeCase{"overlong_three_byte", "a\xE0\x80\xAF" "b", "ab", 2},
                      SanitizeCase{"surrogate_half", "a\xED\xA0\x80" "b", "ab", 2},
                      SanitizeCase{"beyond_unicode", "a\xF4\x90\x80\x80" "b", "ab", 2},
                      SanitizeCase{"truncated_at_end", "ab\xE2\x82", "ab", 2},
                      SanitizeCase{"stray_continuation", "\x80" "a\xBF", "a", 1},
                      SanitizeCase{"controls", std::string("a\0b\r\n\x1b" "c", 7), "abc", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The two-byte letter makes index 2 start at byte 3. An index past the end gives the text's size,
// 4.
TEST(Utf8Offsets, CountByCodePoint) {
  const std::string text = "a\xC3\xA9" "b";  // a, e-acute, b
  EXPECT_EQ(utf8::offset_of(text, 0), 0u);
  EXPECT_EQ(utf8::offset_of(text, 1), 1u);
  EXPECT_EQ(utf8::offset_of(text, 2), 3u);
  EXPECT_EQ(utf8::offset_of(text, 3), 4u);
  EXPECT_EQ(utf8::offset_of(text, 99), 4u);
}

}  // namespace
}  // namespace engine::test
