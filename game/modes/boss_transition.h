#pragma once
// `BossTransition`: the boss intro inside the hub, hidden until the hub starts a boss. It shows the
// boss, or its shadow form, with its name over a black backdrop; when its timer runs out it hides
// and opens the boss challenge fight in the hub, once per start. It stays in the hub for the next.

#include <string>
#include <string_view>

#include "engine/scene/node_ref.h"
#include "engine/ui/control.h"

namespace engine {
class AnimatedSprite2D;
class AnimationPlayer;
class Label;
class Timer;
}  // namespace engine

namespace game {

class BossesBerserkerForm;

class BossTransition : public engine::Control {
 public:
  BossTransition();

  // Plays the boss's entrance sound.
  void start();
  // Shows the overlay for the boss of `key` under the name `title`, its sprite or (for a shadow
  // boss) its shadow form, and runs the intro up to the fight.
  void play_intro(std::string_view key, std::string title, bool is_shadow);
  // An intro is running, or the fight it opened is still on.
  bool busy() const;

  engine::AnimatedSprite2D* boss_sprite() const { return boss_; }
  BossesBerserkerForm* shadow_form() const { return shadow_; }
  engine::Label* name_label() const { return name_; }
  engine::Timer* timer() const { return timer_; }

 private:
  void open_fight();

  engine::AnimatedSprite2D* boss_;
  BossesBerserkerForm* shadow_;
  engine::Label* name_;
  engine::Timer* timer_;
  engine::AnimationPlayer* player_;
  engine::NodeRef<engine::Node> fight_;
};

}  // namespace game
