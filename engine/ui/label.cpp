#include "engine/ui/label.h"

#include <algorithm>

#include "engine/ui/utf8.h"

namespace engine {

namespace {

// Average advance and line height of the default font, as fractions of the font size.
constexpr double kAdvancePerSize = 0.55;
constexpr double kLineHeightPerSize = 1.2;

}  // namespace

Label::Label() : Label("Label") {}

Label::Label(std::string name, std::string text) : Control(std::move(name)), text(std::move(text)) {
  mouse_filter = MouseFilter::Ignore;
}

Vector2 Label::content_minimum_size() const {
  Vector2 size = estimate_text_size(text, font_size);
  if (autowrap) size.x = 0;
  return size;
}

Vector2 estimate_text_size(const std::string& text, int font_size) {
  if (text.empty()) return {};
  std::size_t longest = 0;
  std::size_t lines = 0;
  std::string_view rest = text;
  while (true) {
    std::size_t end = rest.find('\n');
    longest = std::max(longest, utf8::length(rest.substr(0, end)));
    ++lines;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return {static_cast<double>(longest) * font_size * kAdvancePerSize,
          static_cast<double>(lines) * font_size * kLineHeightPerSize};
}

}  // namespace engine
