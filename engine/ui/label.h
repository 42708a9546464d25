#pragma once
// A line or block of text inside the control's rectangle.

#include <string>

#include "engine/ui/control.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

class Label : public Control {
 public:
  Label();
  explicit Label(std::string name, std::string text = {});

  std::string text;
  Color font_color;
  int font_size = 16;
  HAlign horizontal_alignment = HAlign::Left;
  VAlign vertical_alignment = VAlign::Top;
  bool autowrap = false;  // wraps at the control's width instead of growing with the text

 protected:
  // An estimate from the font size (the renderer's font may differ slightly): without autowrap the
  // longest line's width and the lines' height; with it no width, and the height of the text wrapped
  // at the label's current width.
  Vector2 content_minimum_size() const override;
};

// Width and height that `text` takes at `font_size` by the engine's estimate of its default font,
// one line per '\n', each wrapped at `wrap_width` when that is given. Used for layout, never for drawing.
Vector2 estimate_text_size(const std::string& text, int font_size, double wrap_width = 0);

}  // namespace engine
