#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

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
  if (!autowrap) return estimate_text_size(text, font_size);
  return {0, estimate_text_size(text, font_size, size().x).y};
}

Vector2 estimate_text_size(const std::string& text, int font_size, double wrap_width) {
  if (text.empty()) return {};
  double advance = font_size * kAdvancePerSize;
  // Characters that fit on a wrapped line; no wrapping without a usable width.
  double per_line = wrap_width >= advance ? std::floor(wrap_width / advance) : 0;
  std::size_t longest = 0;
  double lines = 0;
  std::string_view rest = text;
  while (true) {
    std::size_t end = rest.find('\n');
    std::size_t chars = utf8::length(rest.substr(0, end));
    longest = std::max(longest, chars);
    lines += per_line > 0 ? std::max(1.0, std::ceil(static_cast<double>(chars) / per_line)) : 1;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  double width = static_cast<double>(longest) * advance;
  return {per_line > 0 ? std::min(width, wrap_width) : width, lines * font_size * kLineHeightPerSize};
}

}  // namespace engine
