/*
 * Builds a window's backdrop and panel in its constructor, then in ready() shows the captions and,
 * if a back button was set, lets the system back request press it.
 */
#include "game/ui/window.h"

#include "engine/ui/panel.h"
#include "game/ui/back_request.h"
#include "game/ui/backdrops.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game::ui {

Window::Window(std::string name, int z_layer, Box panel_box, Backdrop backdrop) : engine::Control(std::move(name)) {
  ui_build::fill(*this);
  canvas_layer = draw_layer::kUi;
  z_index = z_layer;
  if (backdrop != Backdrop::None) {
    auto* black = add_child_new<Black>();
    black->alpha = backdrop == Backdrop::Deeper ? Black::kDeeperAlpha : Black::kDimAlpha;
    black->cover_parent();
  }
  panel_ = ui_build::add_panel(*this, "Panel", panel_box);
}

void Window::ready() {
  captions.apply(tree());
  if (back_button_) press_on_back(*this, *back_button_);
}

}  // namespace game::ui
