#include "engine/render/placeholder_table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, kPlaceholderKindCount> kKindNames{"creep", "tower", "boss",
                                                                         "item",  "icon",  "other"};

bool kind_from_name(std::string_view name, PlaceholderKind& out) {
  auto it = std::find(kKindNames.begin(), kKindNames.end(), name);
  if (it == kKindNames.end()) return false;
  out = static_cast<PlaceholderKind>(it - kKindNames.begin());
  return true;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool parse_hex_color(std::string_view text, Rgba8& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  std::uint8_t parts[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int hi = hex_digit(text[i]), lo = hex_digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    parts[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

std::vector<std::string> path_words(std::string_view path) {
  std::vector<std::string> words;
  std::string word;
  char previous = 0;
  for (char c : path) {
    bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
    bool starts_word = std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(previous));
    if ((!letter || starts_word) && !word.empty()) words.push_back(std::exchange(word, {}));
    if (letter) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    previous = c;
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

PlaceholderTable PlaceholderTable::load(const std::string& file) {
  PlaceholderTable table;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log_error("placeholder table not found: " + file);
    return table;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!table.parse(text.str(), &error)) log_error("placeholder table " + file + ": " + error);
  return table;
}

bool PlaceholderTable::parse(std::string_view json_text, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  nlohmann::json doc = nlohmann::json::parse(json_text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");

  std::vector<Rule> rules;
  const auto& rule_list = doc.value("rules", nlohmann::json::array());
  if (!rule_list.is_array()) return fail("\"rules\" is not a list");
  for (const auto& entry : rule_list) {
    Rule rule{};
    if (!entry.is_object() || !entry.value("kind", nlohmann::json()).is_string() ||
        !kind_from_name(entry["kind"].get<std::string>(), rule.kind))
      return fail("a rule has no known \"kind\"");
    for (const auto& word : entry.value("words", nlohmann::json::array()))
      if (word.is_string())
        for (std::string& part : path_words(word.get<std::string>())) rule.words.push_back(std::move(part));
    rules.push_back(std::move(rule));
  }

  auto styles = styles_;
  const auto& style_map = doc.value("styles", nlohmann::json::object());
  for (auto it = style_map.begin(); style_map.is_object() && it != style_map.end(); ++it) {
    PlaceholderKind kind{};
    if (!kind_from_name(it.key(), kind) || !it->is_object()) return fail("unknown style \"" + it.key() + "\"");
    PlaceholderStyle& style = styles[static_cast<std::size_t>(kind)];
    const auto& color = it->value("color", nlohmann::json());
    if (color.is_string() && !parse_hex_color(color.get<std::string>(), style.color))
      return fail("bad colour for \"" + it.key() + "\"");
    const auto& size = it->value("size", nlohmann::json());
    if (size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number())
      style.size = {std::clamp(size[0].get<double>(), 1.0, 1024.0), std::clamp(size[1].get<double>(), 1.0, 1024.0)};
  }

  std::vector<Rgba8> palette;
  for (const auto& color : doc.value("creep_palette", nlohmann::json::array())) {
    Rgba8 c;
    if (!color.is_string() || !parse_hex_color(color.get<std::string>(), c)) return fail("bad creep palette colour");
    palette.push_back(c);
  }

  rules_ = std::move(rules);
  kinds_.clear();
  styles_ = styles;
  if (!palette.empty()) creep_palette_ = std::move(palette);
  return true;
}

PlaceholderKind PlaceholderTable::kind_for(const std::string& path) const {
  if (auto known = kinds_.find(path); known != kinds_.end()) return known->second;
  const std::vector<std::string> words = path_words(path);
  auto first_matching_rule = [&] {
    for (const Rule& rule : rules_)
      for (const std::string& word : rule.words)
        if (std::find(words.begin(), words.end(), word) != words.end()) return rule.kind;
    return PlaceholderKind::Other;
  };
  return kinds_[path] = first_matching_rule();
}

}  // namespace engine
