#pragma once
// `WonBg`: the victory background, rays behind a title. It plays "winprize" and reads "YOU_WIN"
// as it comes in; the victory screen that holds it then sets its own title.

#include <string_view>

#include "engine/ui/control.h"

namespace engine {
class AnimationPlayer;
class ColorRect;
class Label;
}  // namespace engine

namespace game {

class WonBg : public engine::Control {
 public:
  static constexpr double kRaysSeconds = 1.2;

  WonBg();

  engine::Label* title() const { return title_; }
  engine::AnimationPlayer* animation() const { return animation_; }

 protected:
  // On entering the tree, before any start-up: the screen holding it starts after and has the last word.
  void enter_tree() override;

 private:
  engine::ColorRect* rays_;
  engine::Label* title_;
  engine::AnimationPlayer* animation_;
};

}  // namespace game
