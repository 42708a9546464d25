/*
 * Checks that JSON text is read into Variant values, that bad text is refused with a reason and a
 * position, and that values print to the expected text. The round-trip tests join both halves:
 * they print a value, parse the text and compare. Whole numbers come back as reals and dictionary
 * keys as text, so expected values are written in that form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/json.h"

namespace engine {
namespace {

// Records a failure but still returns a null value, so the caller's own comparison can run and
// report too. An ASSERT would not compile here, as it needs a function returning void.
Variant parsed(std::string_view text) {
  ParseResult<Variant> result = parse_json(text);
  EXPECT_TRUE(result) << text << ": " << result.error;
  return result ? *result.value : Variant();
}

TEST(ParseJson, ReadsValues) {
  struct Case {
    std::string_view text;
    Variant expected;
  };
  const Case cases[] = {
      {"3", 3.0},  // numbers are always reals
      {"-0", -0.0},
      {" 12.5e1 ", 125.0},
      {"1E-2", 0.01},
      {"999999999999999", 999999999999999.0},  // the longest whole number read without a general conversion
      {"-123456789012345", -123456789012345.0},
      {"9007199254740993", 9007199254740992.0},
      {"-12345678901234567890", -12345678901234567890.0},
      {"true", true},
      {"null", Variant()},
      {R"("a\"b\\c\/d\b\f\n\r\t")", "a\"b\\c/d\b\f\n\r\t"},
      {R"("\u00e9\u20AC\ud83d\ude00")", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"\"\xC3\xA9\xF0\x9F\x98\x80\"", "\xC3\xA9\xF0\x9F\x98\x80"},
      {"[1, [], {}, \"x\"]", VariantArray{1.0, VariantArray{}, Dictionary{}, "x"}},
      {R"({"a": {"b": [null]}})", Dictionary{{"a", Dictionary{{"b", VariantArray{Variant()}}}}}},
  };
  for (const Case& c : cases) {
    Variant v = parsed(c.text);
    EXPECT_EQ(v, c.expected) << c.text << " -> " << print_json(v);
  }
}

TEST(ParseJson, ObjectsKeepTextOrderAndARepeatedKeyKeepsItsFirstPlace) {
  Variant v = parsed(R"({"z": 1, "a": [2, {"x": 0}], "m": 3, "a": {"b": [4]}})");
  const Dictionary& d = v.as_dictionary();
  // The later value wins but the key stays where it first appeared, so "a" remains between "z" and
  // "m".
  EXPECT_EQ(d.keys(), (std::vector<Variant>{"z", "a", "m"}));
  EXPECT_EQ(*d.find("a"), Variant(Dictionary{{"b", VariantArray{4.0}}}));
}

// Depth 2 gives "[[]]": the innermost array is empty and counts as a level.
std::string nested(int depth) {
  const auto n = static_cast<std::size_t>(depth);
  return std::string(n, '[') + std::string(n, ']');
}

TEST(ParseJson, RejectsMalformedInputWithAReason) {
  struct Case {
    std::string text;
    std::string_view reason;
  };
  // A number starting with 0 ends there, so in "01" the 1 is left over as stray text. The "1\0"
  // case passes its length so that the NUL byte stays in the input. In the last case the object
  // adds one level to arrays already at the limit; its missing closing brace does not matter,
  // because the depth is refused first.
  const Case cases[] = {
      {"", "unexpected end of input"},
      {"   ", "unexpected end of input"},
      {"[1, 2", "unexpected end of input"},
      {"{\"a\": 1", "unexpected end of input"},
      {"{\"a\" 1}", "expected ':'"},
      {"{\"a\": 1,}", "expected a text key"},
      {"{1: 2}", "expected a text key"},
      {"[1,]", "unexpected character"},
      {"[1 2]", "expected ',' or ']'"},
      {"\"abc", "unterminated string"},
      {"\"a\nb\"", "control character"},
      {R"("\x")", "invalid escape"},
      {R"("\u12G4")", "invalid \\u escape"},
      {R"("\u12")", "invalid \\u escape"},
      {R"("\ud83d")", "lone high surrogate"},
      {R"("\ud83d\u0041")", "lone high surrogate"},
      {R"("\ude00")", "lone low surrogate"},
      {"\"\xFF\"", "invalid UTF-8"},
      {"\"\xC0\xAF\"", "invalid UTF-8"},          // overlong '/'
      {"\"\xED\xA0\x80\"", "invalid UTF-8"},      // encoded surrogate
      {"\"\xF4\x90\x80\x80\"", "invalid UTF-8"},  // above U+10FFFF
      {"\"\xE2\x82\"", "invalid UTF-8"},          // cut sequence
      {"01", "unexpected text after the value"},
      {"1.", "invalid number"},
      {"1e", "invalid number"},
      {"-", "unexpected character"},
      {"+1", "unexpected character"},
      {".5", "unexpected character"},
      {"1e400", "number out of range"},
      {"NaN", "unexpected character"},
      {"tru", "invalid literal"},
      {"nul", "invalid literal"},
      {"{} {}", "unexpected text after the value"},
      {"[1] x", "unexpected text after the value"},
      {std::string("1\0", 2), "unexpected text after the value"},
      {nested(kJsonMaxDepth + 1), "nesting too deep"},
      {nested(kJsonMaxDepth).insert(0, "{\"a\":"), "nesting too deep"},
  };
  for (const Case& c : cases) {
    ParseResult<Variant> result = parse_json(c.text);
    EXPECT_FALSE(result) << c.text;
    // Looks for the reason inside the message, which also carries a prefix and a position.
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.text << ": " << result.error;
  }
  // The limit itself is still allowed; only one level more is refused.
  EXPECT_TRUE(parse_json(nested(kJsonMaxDepth)));
}

TEST(ParseJson, ErrorNamesLineAndColumn) {
  // The column counts from 1 and points at the start of the bad word: two spaces, "a", the colon
  // and a space fill columns 1 to 7.
  EXPECT_EQ(parse_json("{\n  \"a\": tru\n}").error, "JSON: invalid literal at line 2, column 8");
}

TEST(ParseJson, BoundsSizeAndValueCount) {
  // Blanks alone would give "unexpected end of input", so the size has to be checked before
  // parsing.
  EXPECT_NE(parse_json(std::string(kJsonMaxInputBytes + 1, ' ')).error.find("too large"), std::string::npos);
  std::string many = "[";
  // The loop writes as many zeros as the cap allows, and the closing one goes past it. At two
  // bytes a value the text must stay within the size limit, or that error would come first.
  for (std::size_t i = 0; i < kJsonMaxValues; ++i) many += "0,";
  many += "0]";
  EXPECT_NE(parse_json(many).error.find("too many values"), std::string::npos);
}

TEST(PrintJson, PrintsTypesAndKeys) {
  struct Case {
    Variant value;
    std::string_view expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // A whole real keeps its ".0", which sets 3.0 apart from the integer 3. JSON has no infinity or
  // NaN, so both print as null. Each undecodable byte becomes U+FFFD, the bytes EF BF BD. A key
  // that is not text is printed as its own JSON inside quotes, so the array key becomes "[1]".
  const Case cases[] = {
      {12, "12"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {3.0, "3.0"},
      {-0.0, "-0.0"},
      {0.1, "0.1"},
      {2.5e-8, "2.5e-08"},
      {1e21, "1e+21"},
      {123456789.0, "123456789.0"},
      {inf, "null"},
      {std::nan(""), "null"},
      {"tab\tquote\" ctl\x01 \xC3\xA9", R"("tab\tquote\" ctl\u0001 é")"},
      {"bad \xFF\xC3 end", "\"bad \xEF\xBF\xBD\xEF\xBF\xBD end\""},
      {VariantArray{}, "[]"},
      {Dictionary{}, "{}"},
      {Dictionary{{"b", 1}, {"a", VariantArray{true, Variant()}}}, R"({"b":1,"a":[true,null]})"},
      {Dictionary{{5, 1}, {2.5, 2}, {7.0, 3}, {true, 4}, {Variant(), 5}, {VariantArray{1}, 6}},
       R"({"5":1,"2.5":2,"7.0":3,"true":4,"null":5,"[1]":6})"},
  };
  for (const Case& c : cases) EXPECT_EQ(print_json(c.value), c.expected);
}

TEST(PrintJson, IndentsOneEntryPerLine) {
  Variant v = Dictionary{{"a", VariantArray{1, 2}}, {"b", Dictionary{}}};
  EXPECT_EQ(print_json(v, 2), "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {}\n}");
  // Both sides are parsed, so the integers turn into reals on each and only the layout could
  // differ.
  EXPECT_EQ(parsed(print_json(v, 2)), parsed(print_json(v)));
}

TEST(JsonRoundTrip, NumbersComeBackAsRealsAndKeysAsText) {
  Dictionary colours;
  colours.set(12, Dictionary{{"selected", 3}, {"own", VariantArray{1, 3}}});
  // 1 << 52 fits a double exactly, so this large integer loses nothing on its way to a real.
  Variant doc = Dictionary{{"level", 12}, {"ratio", 0.25}, {"big", std::int64_t{1} << 52}, {"colors_db", colours},
                           {"name", "Zé \"Q\""}, {"none", Variant()}, {"deck", VariantArray{1, 2.5, false}}};
  Variant back = parsed(print_json(doc));
  Variant expected = Dictionary{{"level", 12.0},
                                {"ratio", 0.25},
                                {"big", 4503599627370496.0},
                                {"colors_db", Dictionary{{"12", Dictionary{{"selected", 3.0}, {"own", VariantArray{1.0, 3.0}}}}}},
                                {"name", "Zé \"Q\""},
                                {"none", Variant()},
                                {"deck", VariantArray{1.0, 2.5, false}}};
  EXPECT_EQ(back, expected);
  // Order is compared separately, so the check does not depend on whether dictionary equality
  // looks at it.
  EXPECT_EQ(back.as_dictionary().keys(), expected.as_dictionary().keys());
  // A second trip changes nothing more.
  EXPECT_EQ(print_json(back), print_json(parsed(print_json(back))));
}

TEST(JsonRoundTrip, RealsKeepEveryBit) {
  // Chosen for the edges of a double: fractions with no finite binary form, the smallest
  // subnormal, the largest finite value, and 2^52 + 1, which needs all 53 bits.
  for (double d : {0.1, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, -123.456e-100, 4503599627370497.0}) {
    EXPECT_EQ(parsed(print_json(d)).as_real(), d) << print_json(d);
  }
}

}  // namespace
}  // namespace engine
