/*
 * Checks the CSV parser on whole texts: quoting, line ends and the errors for broken quotes. The
 * result holds either rows or an error message, so it is tested before it is read.
 */
#include "engine/services/csv.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Rows = std::vector<CsvRow>;

TEST(CsvTest, ParsesQuotingAndLineEnds) {
  // Rows keep their own lengths: a short row is not padded. A blank line is no row, but a quoted
  // empty field is one.
  const struct {
    const char* name;
    std::string text;
    Rows rows;
  } cases[] = {
      {"plain", "key,en\nA,b\n", {{"key", "en"}, {"A", "b"}}},
      {"no final line break", "A,b", {{"A", "b"}}},
      {"CRLF", "A,b\r\nC,d\r\n", {{"A", "b"}, {"C", "d"}}},
      {"comma in quotes", "A,\"x, y\"\n", {{"A", "x, y"}}},
      {"escaped quote", "A,\"say \"\"hi\"\"\"\n", {{"A", "say \"hi\""}}},
      {"line break in quotes", "A,\"one\ntwo\"\nB,c\n", {{"A", "one\ntwo"}, {"B", "c"}}},
      {"empty fields", "A,,\n,\n", {{"A", "", ""}, {"", ""}}},
      {"quoted empty line is a row", "\"\"\n", {{""}}},
      {"blank lines skipped", "A,b\n\n\nC,d\n", {{"A", "b"}, {"C", "d"}}},
      {"byte-order mark", "\xEF\xBB\xBFkey,en\n", {{"key", "en"}}},
      {"short row", "A,b,c\nD\n", {{"A", "b", "c"}, {"D"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto parsed = parse_csv(c.text);
    ASSERT_TRUE(parsed) << parsed.error;
    EXPECT_EQ(*parsed.value, c.rows);
  }
}

TEST(CsvTest, RejectsBrokenQuoting) {
  const auto open = parse_csv("key,en\nA,\"never closed\nB,c\n");
  ASSERT_FALSE(open);
  // The error names the line where the quote opened, not the end of the text where the parser ran
  // out.
  EXPECT_NE(open.error.find("line 2"), std::string::npos) << open.error;
  // Nothing but a comma or a line end may follow a closing quote.
  EXPECT_FALSE(parse_csv("A,\"x\"y\n"));
}

}  // namespace
}  // namespace engine
