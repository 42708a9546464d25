#pragma once
// What the screens of every subsystem ask of the game shell around them. The shell implements it
// and is the first member of the group "game"; before it opens (the welcome screen, a screen
// under test on its own) there is none.

#include <string_view>

#include "engine/scene/scene_tree.h"

namespace game::ui {

class ScreenHost {
 public:
  virtual ~ScreenHost() = default;
  // Back to the mode hub at time scale 1.
  virtual void main_menu() = 0;
  // A fresh campaign level in place of every screen, without a screen switch.
  virtual void new_map() = 0;
  // Posts the player document unless a screen switch's save count is running.
  virtual void save() = 0;
  // Switches to the screen of a bottom-menu entry as its button does; the entry is named as the
  // leave-fight question names it ("creep_info", "shop", ...).
  virtual void open_menu_screen(std::string_view screen) = 0;
};

inline ScreenHost* screen_host(const engine::SceneTree& tree) { return tree.first_in_group<ScreenHost>("game"); }

}  // namespace game::ui
