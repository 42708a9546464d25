#include "game/ui/screen_factory.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/ui/ui_build.h"

namespace game {

// Without a slash the whole path is the name; a path ending in a slash gives an empty one.
std::string scene_name(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The base gets a copy of `name`, because the title label still needs the string and takes it by
// move below.
PlaceholderScreen::PlaceholderScreen(std::string name) : engine::Control(name) {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(28, 30, 44));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  auto* title = ui_build::add_label(*this, "Title", {0, 440, ui::kViewportWidth, 60}, std::move(name));
  title->font_size = 32;
  title->horizontal_alignment = engine::HAlign::Center;
  title->vertical_alignment = engine::VAlign::Center;
}

std::unique_ptr<engine::Node> instance_screen(const engine::SceneTree& tree, std::string_view path) {
  if (std::unique_ptr<engine::Node> scene = tree.scenes().instance(path)) return scene;
  return std::make_unique<PlaceholderScreen>(scene_name(path));
}

}  // namespace game
