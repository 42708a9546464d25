#include "game/creeps/screen_look.h"

#include "engine/ui/color_rect.h"
#include "game/ui/ui_build.h"

namespace game {

void add_screen_background(engine::Control& screen) {
  auto* background = screen.add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(26, 28, 42));
  ui_build::fill(*background);
  background->mouse_filter = engine::MouseFilter::Ignore;
}

}  // namespace game
