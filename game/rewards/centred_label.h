#pragma once
// A label whose text stands in the middle of its box, as the rewards screens' tiles and titles use.

#include <string>

#include "engine/ui/label.h"
#include "game/ui/ui_build.h"

namespace game {

inline engine::Label* add_centred_label(engine::Node& parent, std::string name, ui::Box box, int font_size = 16) {
  engine::Label* label = ui_build::add_label(parent, std::move(name), box);
  label->horizontal_alignment = engine::HAlign::Center;
  label->vertical_alignment = engine::VAlign::Center;
  label->font_size = font_size;
  return label;
}

}  // namespace game
