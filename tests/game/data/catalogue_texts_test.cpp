// The translation keys the catalogues hand to screens (skill titles and texts, rune names and
// effect texts) have rows in the translation table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/services/csv.h"
#include "game/data/creep_catalogue.h"
#include "game/data/rune_catalogue.h"

namespace game {
namespace {

std::map<std::string, engine::CsvRow> translation_rows() {
  std::ifstream in(std::filesystem::path(CREEPLINE_SOURCE_DIR) / "assets/translations.csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = engine::parse_csv(text.str());
  EXPECT_TRUE(parsed) << parsed.error;
  std::map<std::string, engine::CsvRow> rows;
  if (parsed)
    for (const engine::CsvRow& row : *parsed.value)
      if (!row.empty()) rows[row[0]] = row;
  return rows;
}

TEST(CatalogueTexts, EverySkillAndRuneKeyHasARow) {
  const auto rows = translation_rows();
  std::vector<std::string> keys;
  for (const auto& [entry, skill] : skill_table()) {
    if (skill.empty()) continue;
    keys.push_back(skill.name);
    keys.push_back(skill.description);
  }
  for (const RuneRecord& rune : build_rune_table()) {
    keys.push_back(rune.name);
    keys.push_back(rune.desc);
  }
  for (const std::string& key : keys) {
    auto row = rows.find(key);
    ASSERT_NE(row, rows.end()) << key;
    EXPECT_EQ(row->second.size(), 5u) << key;
  }
  // The time glass text carries the seconds in its one placeholder.
  const engine::CsvRow& time_glass = rows.at("RUNE_19");
  for (std::size_t locale = 1; locale < time_glass.size(); ++locale)
    EXPECT_NE(time_glass[locale].find("{0}"), std::string::npos) << time_glass[locale];
}

}  // namespace
}  // namespace game
