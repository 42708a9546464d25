/*
 * Offers to trade the creeps' levels for the souls spent so far and applies the answer to Global.
 * Either answer adds the current version to used_soft_resets before the window goes, but only
 * accepting changes creeps and souls. The track needs a "soul" entry, which both ready() and
 * accept() read.
 */
#include "game/shell/options/soft_reset.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/state/global.h"
#include "game/state/resource_popups.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

SoftReset::SoftReset() : ui::Window("SoftReset", z_layer::kOverOptions, {48, 300, 480, 400}, ui::Backdrop::Deeper) {
  engine::Panel* panel = this->panel();
  description_ = ui_build::add_label(*panel, "Description", {20, 20, 440, 120});
  description_->autowrap = true;
  captions.bind("SOFT_RESET_WARNING", ui_build::add_label(*panel, "Warning", {20, 150, 440, 100}))->autowrap = true;
  auto* yes = captions.bind("YES", ui_build::add_button(*panel, "Yes", {60, 300, 160, 56}));
  auto* no = captions.bind("NO", ui_build::add_button(*panel, "No", {260, 300, 160, 56}));
  yes->pressed.connect(this, [this] { accept(); });
  no->pressed.connect(this, [this] { decline(); });
  set_back_button(*no);
}

void SoftReset::ready() {
  Window::ready();
  Global& state = global(*tree());
  // Cleared on opening, so it stays 0 unless accept() fills it.
  state.soft_reset_soul_spent = 0;
  std::string spent = Utils::format_number(state.track.find("soul")->spent);
  description_->text = ScreenText(tree()).tr_format("SOFT_RESET", {spent});
}

void SoftReset::accept() {
  Global& state = global(*tree());
  state.used_soft_resets.push_back(state.current_version);
  // A reference into the track, so the final assignment clears the stored total itself. That has
  // to come last: the amount is first remembered, refunded and shown. With 500 spent and 20 in
  // hand, the player ends with 520 and a total of 0.
  Number& spent = state.track.find("soul")->spent;
  state.soft_reset_soul_spent = spent;
  // Levels are stored encrypted, so a plain 1 can't be assigned.
  for (CreepRecord& creep : state.Units) creep.level = Utils::encrypt(1);
  state.player_resources.soul = Utils::sum_encrypted(state.player_resources.soul, spent);
  // The pop-up lives under Global, so it outlives this window.
  state.add_child(state.gain_resource_visual(spent, 0, 0, 0));
  spent = 0;
  queue_free();
}

void SoftReset::decline() {
  Global& state = global(*tree());
  state.used_soft_resets.push_back(state.current_version);
  queue_free();
}

}  // namespace game
