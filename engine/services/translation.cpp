/*
 * Keeps translated texts per key and looks them up by locale. Loading parses the CSV, takes the
 * locale order from its first row and stores the remaining cells in that order, which lets text_in
 * turn a locale into a cell index. Lookups try the current locale, then the fallback, then the
 * key, and tr_format fills placeholders into the result.
 */
#include "engine/services/translation.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/services/csv.h"

namespace engine {

std::string fill_placeholders(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('{', pos);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('}', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    // At most three digits keeps stoul within range; anything else gets args.size() as its index
    // and so counts as having no value.
    const bool is_index = !inside.empty() && inside.size() <= 3 &&
                          std::all_of(inside.begin(), inside.end(), [](char c) { return c >= '0' && c <= '9'; });
    out.append(text.substr(pos, open - pos));
    const std::size_t index = is_index ? std::stoul(std::string(inside)) : args.size();
    if (index < args.size()) {
      out += args[index];
      pos = close + 1;
    } else {
      // Only the brace is copied and the scan goes on right behind it, so "{a{0}" with "x" gives
      // "{ax".
      out += '{';
      pos = open + 1;
    }
  }
  out.append(text.substr(pos));
  return out;
}

ParseResult<std::size_t> Translation::load_csv(std::string_view text) {
  ParseResult<std::vector<CsvRow>> parsed = parse_csv(text);
  if (!parsed) return ParseResult<std::size_t>::fail(parsed.error);
  std::vector<CsvRow>& rows = *parsed.value;
  if (rows.empty() || rows[0].empty() || rows[0][0] != "key") {
    return ParseResult<std::size_t>::fail("the first row must name the columns, starting with \"key\"");
  }
  // The old table is touched only from here on, after the parse and the header have passed.
  locales_.assign(rows[0].begin() + 1, rows[0].end());
  rows_.clear();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    CsvRow& row = rows[i];
    if (row[0].empty()) continue;
    std::string key = std::move(row[0]);
    row.erase(row.begin());
    // With the key gone, cells line up with locales_; cutting or padding to that length keeps the
    // index in text_in within the row.
    row.resize(locales_.size());  // a short row has no text in its last columns
    rows_.insert_or_assign(std::move(key), std::move(row));
  }
  return ParseResult<std::size_t>::ok(rows_.size());
}

ParseResult<std::size_t> Translation::load_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return ParseResult<std::size_t>::fail("cannot open " + path.string());
  std::ostringstream text;
  text << file.rdbuf();
  return load_csv(text.str());
}

const std::string* Translation::text_in(const std::vector<std::string>& row, std::string_view locale) const {
  // An unknown locale and an empty cell both give null, so tr moves on to its next choice.
  const auto column = std::find(locales_.begin(), locales_.end(), locale);
  if (column == locales_.end()) return nullptr;
  const std::string& text = row[static_cast<std::size_t>(column - locales_.begin())];
  return text.empty() ? nullptr : &text;
}

std::string Translation::tr(std::string_view key) const {
  const auto found = rows_.find(key);
  if (found == rows_.end()) return std::string(key);
  if (const std::string* text = text_in(found->second, locale_)) return *text;
  if (const std::string* text = text_in(found->second, kFallbackLocale)) return *text;
  return std::string(key);
}

std::string Translation::tr_format(std::string_view key, const std::vector<std::string>& args) const {
  return fill_placeholders(tr(key), args);
}

bool Translation::has_key(std::string_view key) const { return rows_.find(key) != rows_.end(); }

}  // namespace engine
