#pragma once
// `LeafMed`: the healing leaf a dying Leaf may drop. The first creep other than a Leaf that walks
// into it gains a quarter of its present health, and the leaf is gone.

#include <optional>
#include <string_view>

#include "engine/2d/node2d.h"

namespace engine {
class Area2D;
}

namespace game {

class LeafMed : public engine::Node2D {
 public:
  static constexpr std::string_view kScenePath = "Scenes/LeafMed";

  LeafMed();

  std::optional<engine::Vector2> leaf_pos;  // global

 protected:
  void ready() override;

 private:
  void on_area_entered(engine::Area2D* area);

  engine::Area2D* area_;
  bool taken_ = false;
};

}  // namespace game
