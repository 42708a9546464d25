#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>


namespace engine {

namespace {

// Advances of the default font in hundredths of the font size, and its line height: capitals and
// figures draw wider than small letters, so a title in capitals is not taken for a short one. Whole
// hundredths keep a line of equal letters from spilling over by a rounding error.
constexpr long kNarrowAdvance = 55;
constexpr long kWideAdvance = 68;
constexpr double kLineHeightPerSize = 1.2;

// By a code point's first byte: accented letters count as narrow, and the bytes after the first as nothing.
long advance_of(unsigned char c) {
  if ((c & 0xC0) == 0x80) return 0;
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? kWideAdvance : kNarrowAdvance;
}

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
  // Whole characters go on a wrapped line while they fit; no wrapping without a width for the widest.
  const double room = wrap_width * 100;
  const bool wraps = room >= static_cast<double>(kWideAdvance * font_size);
  long longest = 0, line = 0;
  double lines = 1;
  for (char c : text) {
    if (c == '\n') {
      longest = std::max(longest, line);
      line = 0;
      ++lines;
      continue;
    }
    const long advance = advance_of(static_cast<unsigned char>(c));
    if (wraps && line > 0 && advance > 0 && static_cast<double>((line + advance) * font_size) > room) {
      longest = std::max(longest, line);
      line = 0;
      ++lines;
    }
    line += advance;
  }
  longest = std::max(longest, line);
  const double width = static_cast<double>(longest * font_size) / 100;
  return {wraps ? std::min(width, wrap_width) : width, lines * font_size * kLineHeightPerSize};
}

}  // namespace engine
