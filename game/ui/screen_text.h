#pragma once
// Texts of a screen by translation key, from the table of the tree the screen is in.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/services/translation.h"

namespace game {

// Names a translation key that a table holds for a later lookup, so the key checks find it.
constexpr std::string_view translation_key(std::string_view key) { return key; }

// The text with its ASCII letters in upper case, for captions shown in capitals.
inline std::string upper_case(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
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
