#include "game/shell/screen_factory.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/ui_build.h"

namespace game {

// Takes what follows the last slash: "Scenes/PromoCode" gives "PromoCode", and a path without a
// slash is returned whole.
std::string scene_name(std::string_view path) {
  std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

PlaceholderScreen::PlaceholderScreen(std::string name, std::string state_on_start)
    : engine::Control(name), state_on_start_(std::move(state_on_start)) {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(28, 30, 44));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  // The name is moved out here, at its last use; the base class has already been given it.
  auto* title = ui_build::add_label(*this, "Title", {0, 440, ui::kViewportWidth, 60}, std::move(name));
  title->font_size = 32;
  title->horizontal_alignment = engine::HAlign::Center;
  title->vertical_alignment = engine::VAlign::Center;
}

void PlaceholderScreen::ready() {
  // An empty state means the screen leaves the current game state as it is.
  if (!state_on_start_.empty()) global(*tree()).game_state = state_on_start_;
}

// The result is never null, so callers can add it to the tree without a check.
std::unique_ptr<engine::Node> instance_screen(const engine::SceneTree& tree, std::string_view path) {
  if (std::unique_ptr<engine::Node> scene = tree.scenes().instance(path)) return scene;
  // The mode hub names its state as it starts; its stand-in does the same, so the menu acts at once.
  std::string state = path == scene_path::kGameModes ? std::string(Constants::GAME_MODE_SELECTION) : std::string();
  return std::make_unique<PlaceholderScreen>(scene_name(path), std::move(state));
}

}  // namespace game
