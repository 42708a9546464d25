/*
 * Offers a rebirth through a pulsing button and a window that pauses the tree while it is open.
 * Opening stops the pulse, fills in the offer for the current level and pauses; No reverses this.
 * Yes hides the window and releases the pause before it raises the accepted signal. The window's
 * visibility doubles as the record that this button holds the pause.
 */
#include "game/battle/reborn_button.h"

#include <cmath>
#include <string>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/battle/campaign_rules.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

constexpr ui::Box kPanel{88, 320, 400, 300};
constexpr double kPulse = 1.2;

}  // namespace

RebornWindow::RebornWindow() : ui::Window("Window", z_layer::kWindow, kPanel) {
  set_process_mode(engine::ProcessMode::Always);  // it is read while the game is held
  title_ = captions.bind("REBORN", ui_build::add_label(*panel(), "Title", {20, 16, 360, 36}));
  title_->font_size = 26;
  title_->horizontal_alignment = engine::HAlign::Center;
  // Stays empty until open_window(), since its text depends on the level at the moment of the
  // press.
  description_ = ui_build::add_label(*panel(), "Description", {20, 64, 360, 150});
  description_->autowrap = true;
  yes_ = captions.bind("YES", ui_build::add_button(*panel(), "Yes", {40, 226, 140, 54}));
  no_ = captions.bind("NO", ui_build::add_button(*panel(), "No", {220, 226, 140, 54}));
}

RebornButton::RebornButton() : engine::Button("Reborn") {
  font_size = 18;
  animation_ = add_child_new<engine::AnimationPlayer>("RebornAnimation");
  // The alpha runs from 1 down to 0.75 and back: at 0 it is 1, at 0.6 seconds 0.75, at 1.2 again
  // 1, so the loop has no jump.
  engine::Animation pulse{kPulse, true, {}, [this](double at) { modulate.a = 0.75 + 0.25 * std::abs(1 - 2 * at / kPulse); }};
  animation_->add_animation("default", std::move(pulse));
  window_ = add_child_new<RebornWindow>();
  window_->hide();
  pressed.connect(this, [this] { open_window(); });
  window_->no()->pressed.connect(this, [this] { close_window(); });
  window_->yes()->pressed.connect(this, [this] {
    // A second press of Yes is dropped, so listeners never start two rebirths.
    if (accepted_) return;
    accepted_ = true;
    window_->hide();
    tree()->set_paused(false);
    accepted.emit();
  });
}

void RebornButton::ready() { text = ScreenText(tree()).tr("REBORN"); }

void RebornButton::open_window() {
  const RebirthOffer offer = rebirth_offer(global(*tree()).currentLevel);
  window_->description()->text = ScreenText(tree()).tr_format(
      "REBORN_MESSAGE", {std::to_string(offer.level_after), std::to_string(offer.goal)});
  animation_->stop();
  modulate.a = 1;  // the pulse stops fully shown, and so does the window under it
  // The window hangs under the button but covers the whole screen.
  window_->set_rect({engine::Vector2{0, 0} - global_position(), {ui::kViewportWidth, ui::kViewportHeight}});
  window_->show();
  tree()->set_paused(true);
}

void RebornButton::close_window() {
  window_->hide();
  tree()->set_paused(false);
  animation_->play("default");
}

void RebornButton::exit_tree() {
  // Releases the pause only if the window is still open; a pause set by something else is left
  // alone.
  if (window_->visible && tree()) tree()->set_paused(false);
}

}  // namespace game
