#include "game/shell/menu_confirmation.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/shell/game_scene.h"
#include "game/shell/screen_text.h"
#include "game/shell/ui_build.h"

namespace game {

MenuConfirmation::MenuConfirmation() : engine::Control("Confirmation") {
  namespace layout = shell_layout;
  ui_build::fill(*this);
  visible = false;
  z_index = 10;
  // Runs while the game is paused: it is what unpauses it.
  set_process_mode(engine::ProcessMode::Always);
  auto* dim = add_child_new<engine::ColorRect>("Black", engine::Color{0, 0, 0, 0.56});
  ui_build::fill(*dim);
  auto* panel = ui_build::add<engine::Panel>(*this, layout::kConfirmationPanel, "Panel");
  desc_ = ui_build::add_label(*panel, "Desc", {20, 20, layout::kConfirmationPanel.width - 40, 100});
  desc_->autowrap = true;
  desc_->horizontal_alignment = engine::HAlign::Center;
  yes_ = ui_build::add_button(*panel, "Yes", {40, 140, 140, 56});
  no_ = ui_build::add_button(*panel, "No", {220, 140, 140, 56});
  yes_->pressed.connect(this, [this] { accept(); });
  no_->pressed.connect(this, [this] { decline(); });
}

void MenuConfirmation::ready() {
  const ScreenText texts(tree());
  desc_->text = texts.tr("BACK_CONFIRMATION");
  yes_->text = texts.tr("DEFAULT_YES");
  no_->text = texts.tr("DEFAULT_NO");
}

void MenuConfirmation::accept() {
  engine::SceneTree* scene_tree = tree();
  scene_tree->set_time_scale(1);
  hide();
  if (auto* game = dynamic_cast<Game*>(parent())) game->confirmation_accepted(screen);
  scene_tree->set_paused(false);
}

void MenuConfirmation::decline() {
  hide();
  tree()->set_paused(false);
}

}  // namespace game
