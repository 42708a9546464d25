#pragma once
// The hub's boss list window: its title, a Close button and the scrolled column that the hub fills
// with boss rows. Hidden until the hub fills it; Close plays "Close Window" and hides it.

#include "engine/ui/control.h"
#include "game/ui/window.h"

namespace engine {
class Button;
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class BossListWindow : public ui::Window {
 public:
  BossListWindow();

  engine::Label* title() const { return title_; }
  engine::Button* close_button() const { return close_; }
  engine::ScrollContainer* scroll() const { return scroll_; }
  // The rows, then the separator after them.
  engine::VBoxContainer* list() const { return list_; }

 private:
  engine::Label* title_;
  engine::Button* close_;
  engine::ScrollContainer* scroll_;
  engine::VBoxContainer* list_;
};

}  // namespace game
