#pragma once
// The colours and sizes controls are drawn with where the control itself does not say.

#include "engine/core/math.h"

namespace engine {

struct Theme {
  Color clear = Color::rgb8(22, 24, 32);

  Color button_normal = Color::rgb8(62, 92, 150);
  Color button_hover = Color::rgb8(82, 116, 180);
  Color button_pressed = Color::rgb8(40, 62, 108);
  Color button_disabled = Color::rgb8(70, 72, 80);
  Color button_border = Color::rgb8(200, 214, 240);
  Color disabled_text = Color::rgb8(150, 150, 156);

  Color field_background = Color::rgb8(16, 18, 24);
  Color field_border = Color::rgb8(120, 124, 140);
  Color field_focus_border = Color::rgb8(240, 200, 80);
  Color placeholder_text = Color::rgb8(130, 132, 144);
  double field_padding = 6;

  Color bar_text = Color::rgb8(255, 255, 255);
  Color particle = Color::rgb8(255, 230, 150);
};

}  // namespace engine
