#pragma once
// Texts of a screen by translation key, from the table of the tree the screen is in.

#include <cstddef>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/services/translation.h"

namespace game {

// Names a translation key that a table holds for a later lookup, so the key checks find it.
constexpr std::string_view translation_key(std::string_view key) { return key; }

// The text in upper case, for captions shown in capitals: ASCII letters and the accented letters of
// the game's languages (the small letters U+00E0 to U+00FE of UTF-8, whose capitals lie 0x20 below
// them; U+00F7 is the division sign).
inline std::string upper_case(std::string text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0xC3 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) text[i + 1] = static_cast<char>(next - 0x20);
      ++i;
    } else {
      text[i] = static_cast<char>(std::toupper(c));
    }
  }
  return text;
}

class ScreenText {
 public:
  explicit ScreenText(const engine::SceneTree* tree) : tree_(tree) {}

  // The text in the current locale; the key itself without a table.
  std::string tr(std::string_view key) const {
    const engine::Translation* table = this->table();
    return table ? table->tr(key) : std::string(key);
  }
  // The locale the texts come in; empty without a table.
  std::string locale() const {
    const engine::Translation* table = this->table();
    return table ? table->locale() : std::string();
  }
  // The same with the placeholders {0}, {1}, ... filled in order.
  std::string tr_format(std::string_view key, const std::vector<std::string>& args) const {
    const engine::Translation* table = this->table();
    return table ? table->tr_format(key, args) : engine::fill_placeholders(key, args);
  }

 private:
  const engine::Translation* table() const { return tree_ ? tree_->service<engine::Translation>() : nullptr; }

  const engine::SceneTree* tree_;
};

}  // namespace game
