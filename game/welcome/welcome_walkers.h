#pragma once
// The six creeps that walk across the welcome screen, three each way, with their shadows.

#include "engine/2d/node2d.h"

namespace game {

class WelcomeWalkers : public engine::Node2D {
 public:
  static constexpr double kStep = 1.5;  // units per physics tick

  WelcomeWalkers();

 protected:
  void physics_process(double delta) override;
};

}  // namespace game
