/*
 * Builds the background and the captions that screens share, both set to ignore the pointer so
 * that the controls around them still receive it.
 */
#include "game/creeps/screen_look.h"

#include "engine/ui/color_rect.h"
#include "game/ui/ui_build.h"

namespace game {

// Nothing here reorders the rectangle among its siblings: it keeps the place that adding it as a
// child gives it.
void add_screen_background(engine::Control& screen) {
  auto* background = screen.add_child_new<engine::ColorRect>("Background", kScreenBackground);
  ui_build::fill(*background);
  background->mouse_filter = engine::MouseFilter::Ignore;
}

// The returned label is already a child of the parent; the caller may go on to change its text or
// style.
engine::Label* add_caption(engine::Node& parent, std::string name, ui::Box box, int font_size, engine::HAlign align) {
  engine::Label* label = ui_build::add_label(parent, std::move(name), box);
  label->font_size = font_size;
  label->horizontal_alignment = align;
  label->vertical_alignment = engine::VAlign::Center;
  label->mouse_filter = engine::MouseFilter::Ignore;
  return label;
}

}  // namespace game
