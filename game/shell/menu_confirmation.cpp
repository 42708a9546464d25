/*
 * Asks before a mode is left and ends the pause whichever way the player answers. `screen` has to
 * be set before Yes is pressed, since accept() hands that value to the parent Game; decline()
 * changes no screen and leaves the time scale as it is. The back button acts as No.
 */
#include "game/shell/menu_confirmation.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/shell/game_scene.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

MenuConfirmation::MenuConfirmation() : ui::Window("Confirmation", z_layer::kForm, ui::kConfirmationPanel) {
  visible = false;
  // Runs while the game is paused: it is what unpauses it.
  set_process_mode(engine::ProcessMode::Always);
  engine::Panel* panel = this->panel();
  auto* desc = captions.bind("BACK_CONFIRMATION", ui_build::add_label(*panel, "Desc", {20, 20, ui::kConfirmationPanel.width - 40, 100}));
  desc->autowrap = true;
  desc->horizontal_alignment = engine::HAlign::Center;
  yes_ = captions.bind("DEFAULT_YES", ui_build::add_button(*panel, "Yes", {40, 140, 140, 56}));
  no_ = captions.bind("DEFAULT_NO", ui_build::add_button(*panel, "No", {220, 140, 140, 56}));
  yes_->pressed.connect(this, [this] { accept(); });
  no_->pressed.connect(this, [this] { decline(); });
  set_back_button(*no_);
}

void MenuConfirmation::accept() {
  engine::SceneTree* scene_tree = tree();
  scene_tree->set_time_scale(1);
  hide();
  // The pause is lifted only after the parent has been told to switch, so the fight does not run
  // on before that.
  if (auto* game = dynamic_cast<Game*>(parent())) game->confirmation_accepted(screen);
  scene_tree->set_paused(false);
}

void MenuConfirmation::decline() {
  hide();
  tree()->set_paused(false);
}

}  // namespace game
