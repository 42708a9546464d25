#pragma once
// `GoldChest`: gold on the path for the first creep that touches it.

#include <string_view>

#include "engine/2d/node2d.h"
#include "game/numbers/number.h"

namespace engine {
class Area2D;
}

namespace game {

class GoldChest : public engine::Node2D {
 public:
  static constexpr std::string_view kScenePath = "Scenes/GoldChest";

  GoldChest();

  Number gold = 1;  // multiplied by the dungeon level at start-up

 protected:
  void ready() override;

 private:
  void on_area_entered(engine::Area2D* area);

  engine::Area2D* area_;
  bool paid_ = false;
};

}  // namespace game
