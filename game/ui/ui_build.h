#pragma once
// Small helpers that build a screen's controls at boxes of the layout.

#include <memory>
#include <string>
#include <utility>

#include "engine/ui/control.h"
#include "game/ui/layout.h"

namespace engine {
class Label;
class Button;
class Panel;
}  // namespace engine

namespace game::ui_build {

// Places a control at a box measured from its parent's top-left corner.
void place(engine::Control& control, ui::Box box);
// Places a control `rise` above the bottom edge of its parent's area, whatever that height is.
void place_from_bottom(engine::Control& control, double x, double rise, double width, double height);
// Covers the whole parent area.
void fill(engine::Control& control);

template <class T, class... A>
T* add(engine::Node& parent, ui::Box box, A&&... args) {
  T* control = parent.add_child(std::make_unique<T>(std::forward<A>(args)...));
  place(*control, box);
  return control;
}

engine::Label* add_label(engine::Node& parent, std::string name, ui::Box box, std::string text = {});

// How a centred label sets its text: at this size, centred across its box, and with `middle` down
// the box too; with `wrap` it breaks lines at the box's width.
struct Centred {
  int font_size = 16;
  bool middle = false;
  bool wrap = false;
};
engine::Label* add_centred_label(engine::Node& parent, std::string name, ui::Box box, Centred look = {});
// A window's panel, or a box over a screen: opaque, so that nothing behind shows through its text.
engine::Panel* add_panel(engine::Node& parent, std::string name, ui::Box box);
engine::Button* add_button(engine::Node& parent, std::string name, ui::Box box, std::string text = {});
// Sets the button's caption at the largest font size, up to `largest`, at which it fits across the
// button with a margin: a long translation shrinks instead of running over its neighbours.
void set_fitting_caption(engine::Button& button, std::string text, int largest);
// The largest font size, up to `largest`, at which the text fits in `room` across.
int fitting_font_size(const std::string& text, double room, int largest);
// Sets a one-line label's text at the largest font size, up to `largest`, at which it fits its width.
void set_fitting_text(engine::Label& label, std::string text, int largest);

}  // namespace game::ui_build
