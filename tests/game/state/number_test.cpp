// The figure kinds, the AsciiNumber codec and the short number texts.

#include <gtest/gtest.h>

#include <limits>

#include "game/numbers/ascii_number.h"
#include "game/numbers/number.h"
#include "game/state/number_format.h"
#include "state_fixture.h"

namespace game {
namespace {

// Covers the Number type, its encrypted text form and the short display texts built from it. A
// Number is either whole or real: whole operands divide like integers, and one real operand makes
// the result real. The codec keeps whole values as decimal text, so fractions are lost on
// encrypting. Formatting takes a Number or a text and shortens figures from one thousand up.
TEST(NumberTest, WholeArithmeticStaysWholeAndRealSpreads) {
  EXPECT_TRUE((Number(250) / 100).is_whole());
  EXPECT_EQ((Number(250) / 100).whole(), 2);
  EXPECT_EQ((Number(99) / 100).whole(), 0);
  EXPECT_TRUE((Number(250.0) / 100).is_real());
  EXPECT_DOUBLE_EQ((Number(250.0) / 100).real(), 2.5);
  // Per-cent bonus v × (base / 100): the whole division comes first.
  EXPECT_EQ((Number(5) * (Number(199) / 100)).whole(), 5);
  EXPECT_DOUBLE_EQ((Number(0.12) * (Number(199) / 100)).real(), 0.12);
  EXPECT_EQ((Number(-7) / 2).whole(), -3);  // toward zero
  EXPECT_EQ((Number(7) / 0).whole(), 0);
}

TEST(NumberTest, WholeArithmeticSaturatesInsteadOfOverflowing) {
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  constexpr auto min = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ((Number(max) + 1).whole(), max);
  EXPECT_EQ((Number(min) - 1).whole(), min);
  EXPECT_EQ((Number(max) * -2).whole(), min);
  // The quotient would be one above the largest 64-bit value, which plain C++ division leaves
  // undefined, so it is held to the maximum.
  EXPECT_EQ((Number(min) / -1).whole(), max);
  EXPECT_EQ(Number(1e300).whole(), max);
  // A NaN has no nearest whole number to saturate to, so it becomes 0.
  EXPECT_EQ(Number(std::numeric_limits<double>::quiet_NaN()).whole(), 0);
}

TEST(NumberTest, TextForm) {
  EXPECT_EQ(Number(1234).text(), "1234");
  EXPECT_EQ(Number(-7).text(), "-7");
  EXPECT_EQ(Number(1234.0).text(), "1234");
  EXPECT_EQ(Number(12.5).text(), "12.5");
  EXPECT_EQ(Number(350.0).text(), "350");
  // Small reals are written out in full, without an exponent. Negative zero in the next check
  // drops its sign.
  EXPECT_EQ(Number(0.000001).text(), "0.000001");
  EXPECT_EQ(Number(-0.0).text(), "0");
}

TEST(AsciiNumberTest, Codec) {
  EXPECT_EQ(encrypt(1500).text(), "1500");
  EXPECT_EQ(decrypt(encrypt(1500)), 1500);
  // decrypt also accepts a plain Number and passes it through with its kind intact, so 2.5 stays
  // real.
  EXPECT_EQ(decrypt(7), Number(7));
  EXPECT_TRUE(decrypt(2.5).is_real());
  EXPECT_DOUBLE_EQ(decrypt(2.5).real(), 2.5);
  // Cutting goes toward zero on both sides, so -3.9 becomes -3 and not -4.
  EXPECT_EQ(encrypt(3.9).text(), "3");
  EXPECT_EQ(encrypt(-3.9).text(), "-3");
  EXPECT_EQ(encrypt(-7).text(), "-7");
  EXPECT_EQ(AsciiNumber().text(), "0");
  // 5 + 3.9 ends as 8, since the encrypted sum has no room for a fraction.
  EXPECT_EQ(decrypt(sum_encrypted(encrypt(5), 3.9)), 8);
  EXPECT_EQ(decrypt(subtract_encrypted(encrypt(5), 8)), -3);  // no floor here
  constexpr auto max = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(decrypt(sum_encrypted(encrypt(max), 1)), max);
  EXPECT_EQ(encrypt(max).text(), "9223372036854775807");
  // The smallest value has no positive counterpart in 64 bits, so decoding must not build the
  // positive figure first and then negate it.
  EXPECT_EQ(decrypt(encrypt(std::numeric_limits<std::int64_t>::min())), std::numeric_limits<std::int64_t>::min());
}

// The Number field lets one table mix whole and real inputs.
struct FormatCase {
  const char* name;
  Number value;
  const char* expected;
};

TEST(FormatNumberTest, Figures) {
  const FormatCase cases[] = {
      {"three digits", 999, "999"},
      {"one thousand", 1000, "1.00K"},
      {"cut not rounded", 1234, "1.23K"},
      {"five digits", 99999, "99.99K"},
      {"twenty thousand", 20200, "20.20K"},
      {"six digits", 999999, "999.99K"},
      {"one million", 1000000, "1.00M"},
      {"millions", 1234567, "1.23M"},
      {"seven nines", 9999999, "9.99M"},
      {"billions", std::int64_t{4750000000}, "4.75B"},
      {"trillions", std::int64_t{1234567890123}, "1.23T"},
      {"quadrillions", std::int64_t{1234567890123456}, "1.23Q"},
      {"nineteen digits", std::int64_t{1000000000000000000}, "1.00X"},
      {"whole real", 1234.0, "1.23K"},
      {"short real", 12.5, "12.5"},
      {"real with fraction", 1234.5, "1.23K"},
      {"short negative", -100, "-100"},
      {"negative thousands", -1234, "-1.23K"},
      {"zero", 0, "0"},
  };
  // Two decimals are kept and the rest is cut, so 999999 reads 999.99K and never 1000.00K. The
  // suffix changes every three digits: K, M, B, T, Q, X. Below one thousand a real keeps its own
  // fraction (12.5), while 1234.5 loses it to the shortening.
  for (const FormatCase& c : cases) EXPECT_EQ(format_number(c.value), c.expected) << c.name;
}

TEST(FormatNumberTest, Texts) {
  EXPECT_EQ(format_number(std::string_view("1234")), "1.23K");
  EXPECT_EQ(format_number(std::string_view("12.5")), "12.5");
  // Twenty-two digits do not fit in 64 bits, so the text comes back unchanged, as do texts that
  // are no number and the empty one.
  EXPECT_EQ(format_number(std::string_view("1234567890123456789012")), "1234567890123456789012");
  EXPECT_EQ(format_number(std::string_view("abcdefghijklmnopqrstuvwxyz")), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(format_number(std::string_view("abc")), "abc");
  EXPECT_EQ(format_number(std::string_view("")), "");
}

TEST(TrimAndLowerTest, MakesKeysOfNames) {
  // Spaces inside the name are removed too, not just those at its ends.
  EXPECT_EQ(trim_and_lower("Dark Old Lady"), "darkoldlady");
  EXPECT_EQ(trim_and_lower("Man Hammer"), "manhammer");
  EXPECT_EQ(trim_and_lower(""), "");
}

}  // namespace
}  // namespace game
