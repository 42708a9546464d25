#pragma once
// The translation table: one row per key, one column per locale, and the current locale.
//
// The table is CSV whose first row names the columns: "key" first, then locale codes
// ("key,en,pt,es,it"). A text may hold positional placeholders {0}, {1}, ... that tr_format
// fills in order; a placeholder without a value stays as written.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/result.h"

namespace engine {

// Fills {0}, {1}, ... of `text` with args[0], args[1], ...
std::string fill_placeholders(std::string_view text, const std::vector<std::string>& args);

class Translation {
 public:
  static constexpr const char* kFallbackLocale = "en";

  // Replaces the table; the number of keys read, or why the text is not a table (then the old
  // table stays). Rows with an empty key are skipped; a key given twice keeps its last row.
  ParseResult<std::size_t> load_csv(std::string_view text);
  ParseResult<std::size_t> load_file(const std::filesystem::path& path);

  void set_locale(std::string locale) { locale_ = std::move(locale); }
  const std::string& locale() const { return locale_; }
  const std::vector<std::string>& locales() const { return locales_; }

  // The text in the current locale; else in English; else the key itself. An empty cell counts
  // as no text.
  std::string tr(std::string_view key) const;
  std::string tr_format(std::string_view key, const std::vector<std::string>& args) const;
  bool has_key(std::string_view key) const;

 private:
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  const std::string* text_in(const std::vector<std::string>& row, std::string_view locale) const;

  std::vector<std::string> locales_;  // column order
  std::unordered_map<std::string, std::vector<std::string>, StringHash, std::equal_to<>> rows_;
  std::string locale_ = kFallbackLocale;
};

}  // namespace engine
