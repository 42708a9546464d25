/*
 * Checks percent encoding against pairs of raw and encoded text, byte by byte for UTF-8.
 */
#include "engine/services/url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
  // The input is a `std::string` with an explicit length where needed, so it can hold a zero byte.
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"x&y=z?#", "x%26y%3Dz%3F%23"},
      {"a+b/c", "a%2Bb%2Fc"},
      {"100%", "100%25"},
      {"\xC3\xA9", "%C3%A9"},  // é in UTF-8
      {std::string("a\0b", 3), "a%00b"},
      {"\r\n", "%0D%0A"},
  };
  for (const auto& c : cases) EXPECT_EQ(percent_encode(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace engine
