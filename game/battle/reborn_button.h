#pragma once
// `Reborn`: the campaign's rebirth button with its window `Reborn/Window` (Title, Description, Yes,
// No) and the button's pulse `RebornAnimation`. The press shows what a rebirth at this level gives
// and holds the game while the player reads it, so the stage cannot end under the window (a boss
// falling then took the window with it); Yes is reported once through `accepted`, No closes it.

#include "engine/scene/signal.h"
#include "engine/ui/button.h"
#include "game/ui/window.h"

namespace engine {
class AnimationPlayer;
class Label;
}  // namespace engine

namespace game {

class RebornWindow : public ui::Window {
 public:
  RebornWindow();
  engine::Label* title() const { return title_; }
  engine::Label* description() const { return description_; }
  engine::Button* yes() const { return yes_; }
  engine::Button* no() const { return no_; }

 private:
  engine::Label* title_;
  engine::Label* description_;
  engine::Button* yes_;
  engine::Button* no_;
};

class RebornButton : public engine::Button {
 public:
  RebornButton();

  // Yes was pressed; raised once for the button's life.
  engine::Signal<> accepted;

  RebornWindow* window() const { return window_; }
  engine::AnimationPlayer* animation() const { return animation_; }

 protected:
  void ready() override;
  // A window left open as the stage goes (the menu left it) must not leave the game held.
  void exit_tree() override;

 private:
  void open_window();
  void close_window();

  RebornWindow* window_;
  engine::AnimationPlayer* animation_;
  bool accepted_ = false;
};

}  // namespace game
