#pragma once
// `Display`: the result of a forge attempt, the rune's picture and a message, or "Failed!" in red.
// It closes when tapped or when its timer ends.

#include <string>

#include "game/ui/window.h"

namespace engine {
class Label;
class TextureRect;
}  // namespace engine

namespace game {

class Display : public ui::Window {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Display";
  static constexpr double kShowSeconds = 2.5;

  Display();

  // Set before the popup joins the tree.
  std::string desc;
  std::string texture;
  bool fail = false;

 protected:
  void ready() override;

 private:
  engine::TextureRect* picture_;
  engine::Label* text_;
  engine::Control* success_effects_;
};

}  // namespace game
