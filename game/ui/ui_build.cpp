/*
 * Positions controls through anchors and offsets, and builds labels, panels and buttons on top of
 * that. The adding helpers place a control as soon as it has its parent, so the fitting functions
 * can then read its width to choose a font size.
 */
#include "game/ui/ui_build.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"

namespace game::ui_build {

void place(engine::Control& control, ui::Box box) {
  control.anchors = engine::anchors::kTopLeft;
  // Offsets hold edges, not sizes: a box at x 48 with width 480 gives left 48 and right 528.
  control.offsets = {box.x, box.y, box.x + box.width, box.y + box.height};
}

void place_from_bottom(engine::Control& control, double x, double rise, double width, double height) {
  control.anchors = engine::anchors::kBottomLeft;
  // Offsets count down from the bottom edge, so upward is negative: rise 94 and height 64 leave 30
  // units free below the control.
  control.offsets = {x, -rise, x + width, -rise + height};
}

void fill(engine::Control& control) {
  control.anchors = engine::anchors::kFullRect;
  control.offsets = {};
}

engine::Label* add_label(engine::Node& parent, std::string name, ui::Box box, std::string text) {
  auto* label = add<engine::Label>(parent, box, std::move(name), std::move(text));
  // A label laid over a button must not take the presses meant for it.
  label->mouse_filter = engine::MouseFilter::Ignore;
  return label;
}

engine::Label* add_centred_label(engine::Node& parent, std::string name, ui::Box box, Centred look) {
  engine::Label* label = add_label(parent, std::move(name), box);
  label->font_size = look.font_size;
  label->horizontal_alignment = engine::HAlign::Center;
  if (look.middle) label->vertical_alignment = engine::VAlign::Center;
  label->autowrap = look.wrap;
  return label;
}

engine::Panel* add_panel(engine::Node& parent, std::string name, ui::Box box) {
  auto* panel = add<engine::Panel>(parent, box, std::move(name));
  panel->background.a = 1;
  return panel;
}

engine::Button* add_button(engine::Node& parent, std::string name, ui::Box box, std::string text) {
  return add<engine::Button>(parent, box, std::move(name), std::move(text));
}

// Tries sizes one by one downward and stops at 8 even if the text is still too wide; a `largest`
// below 8 is returned unchanged.
int fitting_font_size(const std::string& text, double room, int largest) {
  constexpr int kSmallest = 8;
  int size = largest;
  while (size > kSmallest && engine::estimate_text_size(text, size).x > room) --size;
  return size;
}

void set_fitting_caption(engine::Button& button, std::string text, int largest) {
  constexpr double kMargin = 8;
  // The button must have its width by now: 100 across leaves 84 for the text. Measuring comes
  // before the move, which gives the string away.
  button.font_size = fitting_font_size(text, button.size().x - 2 * kMargin, largest);
  button.text = std::move(text);
}

void set_fitting_text(engine::Label& label, std::string text, int largest) {
  label.font_size = fitting_font_size(text, label.size().x, largest);
  label.text = std::move(text);
}

}  // namespace game::ui_build
