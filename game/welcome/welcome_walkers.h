#pragma once
// The six creeps that walk across the welcome screen, three each way, with their shadows.

#include <vector>

#include "engine/2d/node2d.h"

namespace engine {
class Sprite2D;
}

namespace game {

class WelcomeWalkers : public engine::Node2D {
 public:
  static constexpr double kStep = 1.5;  // units per physics tick

  WelcomeWalkers();

 protected:
  void physics_process(double delta) override;

 private:
  struct Walking {
    engine::Sprite2D* sprite;
    engine::Sprite2D* shadow;  // nullptr for a walker without one
    double direction;
  };
  std::vector<Walking> walking_;  // found once: the step moves them sixty times a second
};

}  // namespace game
