// Keeps assets/translations.csv complete: every key the game's code looks up has a row, and every
// row has a text for each of the four locales.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/services/csv.h"

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = CREEPLINE_SOURCE_DIR;

// A file that cannot be opened yields an empty string, not an error. Binary mode hands the bytes
// over with their line endings unchanged.
std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// A parse error is recorded as a failure here, but the caller carries on with an empty table: the
// first test then stops at its emptiness check, and the second reports each key in use as missing.
std::vector<engine::CsvRow> table_rows() {
  auto parsed = engine::parse_csv(read_file(kRoot / "assets/translations.csv"));
  EXPECT_TRUE(parsed) << parsed.error;
  return parsed ? *parsed.value : std::vector<engine::CsvRow>{};
}

// Keys are looked up through tr("KEY"), tr_format("KEY", ...), bound as captions with bind("KEY", ...)
// or named with translation_key("KEY").
std::set<std::string> keys_used_in_code() {
  // The name, the parenthesis and a quoted literal must follow each other: tr("MENU") gives MENU,
  // while a key held in a variable is not seen. The \b keeps str("MENU") from matching as tr.
  static const std::regex lookup(R"re(\b(?:tr|tr_format|translation_key|bind)\(\s*"([A-Za-z0-9_]+)")re");
  std::set<std::string> keys;
  for (const char* folder : {"game", "app"}) {
    // The recursive iterator throws on a folder that does not exist.
    if (!fs::exists(kRoot / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      const std::string text = read_file(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), lookup), end; it != end; ++it) {
        keys.insert((*it)[1].str());
      }
    }
  }
  return keys;
}

TEST(Translations, TableHasFourFilledLocalesAndUniqueKeys) {
  const auto rows = table_rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), (engine::CsvRow{"key", "en", "pt", "es", "it"}));
  std::set<std::string> seen;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    // Fatal, because the lines below index into the row.
    ASSERT_EQ(row.size(), 5u) << "row " << i;
    EXPECT_TRUE(seen.insert(row[0]).second) << "key twice: " << row[0];
    for (std::size_t column = 1; column < row.size(); ++column) {
      EXPECT_FALSE(row[column].empty()) << row[0] << " has no " << rows.front()[column] << " text";
    }
  }
}

TEST(Translations, EveryKeyTheCodeUsesHasARow) {
  std::set<std::string> table;
  for (const auto& row : table_rows()) {
    if (!row.empty()) table.insert(row[0]);
  }
  for (const std::string& key : keys_used_in_code()) {
    // Checked in one direction only: a row that no code looks up passes.
    EXPECT_TRUE(table.count(key)) << key << " is looked up but missing from assets/translations.csv";
  }
}

}  // namespace
