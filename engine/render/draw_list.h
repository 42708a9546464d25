#pragma once
// What one frame draws, in drawing order: the scene walk produces it, a renderer paints it.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/color_swap.h"
#include "engine/ui/label.h"  // HAlign, VAlign

namespace engine {

struct TextStyle {
  int size = 20;  // pixel height of the font
  HAlign h_align = HAlign::Left;
  VAlign v_align = VAlign::Top;
  bool wrap = false;  // break lines at the item's width
  int caret = -1;     // byte offset of a text caret to draw, -1 for none
};

// Width of the frame an Outline item draws inside its rect.
inline constexpr double kOutlineWidth = 2;

struct DrawItem {
  enum class Kind { Fill, Outline, Picture, Text };
  Kind kind = Kind::Fill;
  Rect2 rect;                 // logical pixels; a picture's rect before its rotation
  Color color;                // fill, outline or text colour; a picture's modulate
  std::optional<Rect2> clip;  // nothing outside it is drawn

  // Picture: an art path under the assets folder, drawn as a placeholder when missing.
  std::string path;  // also the text of a Text item
  double rotation = 0;  // radians, about the rect's centre
  bool flip_h = false;
  bool flip_v = false;
  ColorSwap swap;

  TextStyle text;
};

using DrawList = std::vector<DrawItem>;

// The sizes the scene walk needs to lay pictures out; each renderer answers them its way.
class DrawMetrics {
 public:
  virtual ~DrawMetrics() = default;
  // The natural size of a picture: the file's size, or the placeholder's size for a missing one.
  virtual Vector2 picture_size(const std::string& path) = 0;
};

}  // namespace engine
