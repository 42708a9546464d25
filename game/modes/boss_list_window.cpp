/*
 * Builds the boss list window once, in its constructor: a title, a Close button and a scroll
 * container holding the column for the rows. Closing merely hides it, so the rows stay in the
 * column until the hub clears them.
 */
#include "game/modes/boss_list_window.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/modes/boss_layout.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace layout = boss_layout;

BossListWindow::BossListWindow() : ui::Window("BossList", z_layer::kWindow, layout::kListPanel) {
  visible = false;
  engine::Panel& panel = *this->panel();
  title_ = ui_build::add_label(panel, "Title", layout::kListTitle);
  title_->font_size = 28;
  close_ = captions.bind("CLOSE", ui_build::add_button(panel, "Close", layout::kListClose));
  // The tree is looked up at the press, since the window is not in one while it is being built.
  close_->pressed.connect(this, [this] {
    utils(*tree()).play_effect("Close Window");
    visible = false;
  });
  set_back_button(*close_);
  scroll_ = ui_build::add<engine::ScrollContainer>(panel, layout::kList, "ScrollContainer");
  list_ = scroll_->add_child_new<engine::VBoxContainer>("Bosses");
  list_->separation = layout::kRowSeparation;
}

}  // namespace game
