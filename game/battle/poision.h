#pragma once
// `Poision`: a poison stack on a boss. Every `wait_time` seconds it hits its tower (two levels up)
// with its damage, as a poison tick; it lives as long as the tower.

#include <string_view>

#include "engine/scene/node.h"
#include "game/numbers/number.h"

namespace engine {
class Timer;
}

namespace game {

class Poision : public engine::Node {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Poision";

  Poision();

  Number poison_damage = 0;
  double wait_time = 3;

 protected:
  void ready() override;

 private:
  void tick();

  engine::Timer* timer_;
};

}  // namespace game
