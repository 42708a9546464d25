#pragma once
// The leave-mode confirmation: asks "BACK_CONFIRMATION" while the game is paused; Yes switches to
// the screen it was given, No goes back to the fight as it was.

#include <string>

#include "game/ui/window.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class Game;

class MenuConfirmation : public ui::Window {
 public:
  MenuConfirmation();

  std::string screen;

  engine::Button* yes() const { return yes_; }
  engine::Button* no() const { return no_; }

 private:
  void accept();
  void decline();

  engine::Button* yes_;
  engine::Button* no_;
};

}  // namespace game
