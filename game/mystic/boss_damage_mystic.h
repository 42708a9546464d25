#pragma once
// `BossDamageMystic`: one area attack of the mystic boss. A circle centred on the boss grows over
// its cast time and hits each creep it reaches once with its damage and element, then frees itself.

#include <string>
#include <string_view>

#include "engine/2d/node2d.h"
#include "game/numbers/number.h"

namespace engine {
class Area2D;
class Sprite2D;
class Timer;
class Tween;
}  // namespace engine

namespace game {

class BossDamageMystic : public engine::Node2D {
 public:
  static constexpr std::string_view kScenePath = "Scenes/BossDamageMystic";

  BossDamageMystic();

  // Set before the attack joins the tree.
  double cast_time = 1.5;
  double size = 25.0;
  Number damage = 0;
  std::string element = "fire";
  bool first_attack = false;

  engine::Area2D* hit_area() const { return hit_area_; }

 protected:
  void ready() override;

 private:
  engine::Area2D* hit_area_;
  engine::Sprite2D* circle_;
  engine::Sprite2D* red_;
  engine::Timer* free_timer_;
  engine::Tween* growth_;
};

}  // namespace game
