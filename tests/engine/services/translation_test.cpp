/*
 * Checks how a CSV table of translations is parsed, how a text is looked up and how its
 * placeholders are filled. The fixture loads one small table before each of its tests, and the
 * tests switch locale on it or try to replace it. One separate test loads the project's own table
 * from disk.
 */
#include "engine/services/translation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Each row sets up one case: a full row, empty cells, a row that ends after `pt`, quoted cells
// holding commas, doubled quotes inside a quoted cell, and a row whose key is empty.
constexpr const char* kTable =
    "key,en,pt,es,it\n"
    "HELLO,Hello,Olá,Hola,Ciao\n"
    "ONLY_EN,English only,,,\n"
    "SHORT,Short row,Curta\n"
    "REWARD,\"Reward: {0}{1}, now\",\"Prémio: {0}{1}\",,\n"
    "\"QUOTED, KEY\",\"He said \"\"go\"\"\",,,\n"
    ",orphan text,,,\n";

class TranslationTest : public ::testing::Test {
 protected:
  // A fatal failure in `SetUp` makes gtest skip the test body, so no test runs on an empty table.
  void SetUp() override { ASSERT_TRUE(table.load_csv(kTable)); }
  Translation table;
};

TEST_F(TranslationTest, FallsBackToEnglishThenToTheKey) {
  const struct {
    const char* locale;
    const char* key;
    const char* text;
  } cases[] = {
      {"pt", "HELLO", "Olá"},         {"it", "HELLO", "Ciao"},
      {"pt", "ONLY_EN", "English only"},  // empty cell
      {"es", "SHORT", "Short row"},   // missing column
      {"pt", "SHORT", "Curta"},
      {"pt", "MISSING_KEY", "MISSING_KEY"},
      {"fr", "HELLO", "Hello"},       // locale without a column
      {"en", "QUOTED, KEY", "He said \"go\""},
  };
  for (const auto& c : cases) {
    table.set_locale(c.locale);
    EXPECT_EQ(table.tr(c.key), c.text) << c.locale << " " << c.key;
  }
  EXPECT_FALSE(table.has_key(""));  // the row without a key was skipped
  EXPECT_EQ(table.locales(), (std::vector<std::string>{"en", "pt", "es", "it"}));
}

TEST_F(TranslationTest, FillsPositionalPlaceholders) {
  EXPECT_EQ(table.tr_format("REWARD", {"15", "%"}), "Reward: 15%, now");
  table.set_locale("pt");
  EXPECT_EQ(table.tr_format("REWARD", {"15", "%"}), "Prémio: 15%");
  // An index without an argument and braces without a number stay as they are, and arguments may
  // be used in any order or twice.
  const struct {
    const char* text;
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {"{1} before {0}", {"a", "b"}, "b before a"},
      {"{0} and {0}", {"x"}, "x and x"},
      {"missing {1}", {"x"}, "missing {1}"},
      {"not {a} placeholder {}", {"x"}, "not {a} placeholder {}"},
      {"open { brace {0}", {"x"}, "open { brace x"},
      {"value holds {1}", {"{1}", "no"}, "value holds no"},
      {"{0}", {"{0}"}, "{0}"},  // a filled value is not filled again
  };
  for (const auto& c : cases) EXPECT_EQ(fill_placeholders(c.text, c.args), c.out) << c.text;
}

TEST_F(TranslationTest, BadTableKeepsTheOldOne) {
  // The first table has no `key` heading and the second never closes its quote. Both mention
  // HELLO, so the old "Hello" shows that neither got in.
  EXPECT_FALSE(table.load_csv("name,en\nHELLO,Hi\n"));
  EXPECT_FALSE(table.load_csv("key,en\nHELLO,\"open\n"));
  EXPECT_EQ(table.tr("HELLO"), "Hello");
  EXPECT_FALSE(table.load_file("/nonexistent/translations.csv"));
}

TEST(TranslationFileTest, ProjectTableLoads) {
  Translation table;
  const auto loaded = table.load_file(std::string(CREEPLINE_SOURCE_DIR) + "/assets/translations.csv");
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(table.locales(), (std::vector<std::string>{"en", "pt", "es", "it"}));
}

}  // namespace
}  // namespace engine
