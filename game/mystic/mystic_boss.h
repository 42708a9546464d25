#pragma once
// `MysticBoss`: the target of the mystic run. Creeps that reach it are used up and take their attack
// from its health; once a creep has come near it casts a growing circle every cast time. When it
// falls, its death timer hands over to the run's power-up choice and pauses the tree.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/2d/node2d.h"
#include "game/battle/unit.h"
#include "game/numbers/number.h"

namespace engine {
class AnimationPlayer;
class Area2D;
class Label;
class ProgressBar;
class TextureRect;
class Timer;
class Tween;
}  // namespace engine

namespace game {

class MysticBoss : public engine::Node2D {
 public:
  static constexpr std::string_view kScenePath = "Scenes/MysticBoss";

  MysticBoss();

  // Set by the run before the boss joins the tree.
  std::int64_t level = 1;

  double cast_time = 1.5;
  Number health = 0, max_health = 0;
  Number damage = 0;
  bool attack = false;
  std::string element;
  PowerUps mystic_powerup;

  // A creep's attack on arrival.
  void take_damage(Number amount);
  // The health bar at `value` per cent, and the health as a short number.
  void update_boss_health(double value);

  engine::Area2D* sight() const { return sight_; }
  engine::Area2D* reach() const { return reach_; }
  engine::Timer* cast_timer() const { return cast_timer_; }
  engine::Timer* death_timer() const { return death_timer_; }
  engine::ProgressBar* health_bar() const { return health_bar_; }
  engine::Label* stats() const { return stats_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void add_area_attack(double seconds, Number amount, std::string_view attack_element, bool first);
  void on_cast();
  void on_reach(engine::Area2D* area);
  void on_death();

  engine::AnimationPlayer* player_;
  engine::Area2D* sight_;
  engine::Area2D* reach_;
  engine::Node2D* bar_;
  engine::ProgressBar* trailing_bar_;
  engine::ProgressBar* health_bar_;
  engine::Label* health_text_;
  engine::TextureRect* tag_;
  engine::Label* stats_;
  engine::Timer* cast_timer_;
  engine::Timer* death_timer_;
  engine::Tween* trailing_;
};

}  // namespace game
