/*
 * Shows a plain hub with two buttons, each leading to another screen. The commanders screen is
 * built along with the hub and only made visible, while the overall progress is created anew on
 * each opening. Entering the tree also records the hub's mode in the global state.
 */
#include "game/creeps/mode_hub_stand_in.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/creeps/avatars.h"
#include "game/creeps/overall_progress.h"
#include "game/creeps/screen_look.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"

namespace game {

ModeHubStandIn::ModeHubStandIn() : engine::Control("GameModes") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  add_screen_background(*this);
  add_caption(*this, "Title", {0, 440, ui::kViewportWidth, 60}, 32, engine::HAlign::Center)->text = "GameModes";
  auto* section = add_child_new<engine::Control>("PlayerSection");
  ui_build::fill(*section);
  section->mouse_filter = engine::MouseFilter::Ignore;
  commanders_button_ = captions_.bind("COMMANDER_TITLE", ui_build::add_button(*section, "Open", {48, 560, 220, 56}));
  commanders_button_->pressed.connect(this, [this] { open_commanders(); });
  overall_button_ = captions_.bind("OVERALL_TITTLE", ui_build::add_button(*this, "OverallButton", {308, 560, 220, 56}));
  overall_button_->pressed.connect(this, [this] { open_overall_progress(); });
  avatars_ = section->add_child(std::make_unique<Avatars>());
  // Hidden but already in the tree; open_commanders() only has to switch it on.
  avatars_->visible = false;
}

void ModeHubStandIn::ready() {
  captions_.apply(tree());
  global(*tree()).game_state = Constants::GAME_MODE_SELECTION;
}

// Setting this on each frame brings the game back to normal speed and undoes any other time scale
// set while the hub is running.
void ModeHubStandIn::process(double) { tree()->set_time_scale(1); }

void ModeHubStandIn::open_commanders() {
  utils(*tree()).play_effect("WindowOpen");
  avatars_->visible = true;
}

// The new window becomes a child of the hub, which owns it from then on.
void ModeHubStandIn::open_overall_progress() { add_child(std::make_unique<OverallProgress>()); }

}  // namespace game
