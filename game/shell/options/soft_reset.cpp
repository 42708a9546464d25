#include "game/shell/options/soft_reset.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/shell/screen_text.h"
#include "game/shell/ui_build.h"
#include "game/state/global.h"
#include "game/state/resource_popups.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

SoftReset::SoftReset() : engine::Control("SoftReset") {
  ui_build::fill(*this);
  z_index = 8;
  ui_build::fill(*add_child_new<engine::ColorRect>("Black", engine::Color{0, 0, 0, 0.6}));
  auto* panel = ui_build::add<engine::Panel>(*this, {48, 300, 480, 400}, "Panel");
  ui_build::add_label(*panel, "Description", {20, 20, 440, 120})->autowrap = true;
  ui_build::add_label(*panel, "Warning", {20, 150, 440, 100})->autowrap = true;
  ui_build::add_button(*panel, "Yes", {60, 300, 160, 56})->pressed.connect(this, [this] { accept(); });
  ui_build::add_button(*panel, "No", {260, 300, 160, 56})->pressed.connect(this, [this] { decline(); });
}

void SoftReset::ready() {
  const ScreenText texts(tree());
  Global& state = global(*tree());
  state.soft_reset_soul_spent = 0;
  std::string spent = Utils::format_number(state.track.find("soul")->spent);
  get_node<engine::Label>("Panel/Description")->text = texts.tr_format("SOFT_RESET", {spent});
  get_node<engine::Label>("Panel/Warning")->text = texts.tr("SOFT_RESET_WARNING");
  get_node<engine::Button>("Panel/Yes")->text = texts.tr("YES");
  get_node<engine::Button>("Panel/No")->text = texts.tr("NO");
}

void SoftReset::accept() {
  Global& state = global(*tree());
  state.used_soft_resets.push_back(state.current_version);
  Number& spent = state.track.find("soul")->spent;
  state.soft_reset_soul_spent = spent;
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
