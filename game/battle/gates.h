#pragma once
// `Gates`: a gate across the path, standing from its dungeon level on. Each creep that walks into it
// is taken (shown in the gate, freed and counted) and wears the gate down by one; at 0 the gate
// breaks, its hit area is gone at once, and it frees itself when its "destroy" animation ends.
// A warlock passes.

#include <cstdint>
#include <string_view>

#include "engine/2d/node2d.h"

namespace engine {
class AnimatedSprite2D;
class AnimationPlayer;
class Area2D;
class Label;
class ProgressBar;
}  // namespace engine

namespace game {

class Gates : public engine::Node2D {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Gates";

  Gates();

  // Set in the map scene.
  std::int64_t level = 3000;
  std::int64_t health = 10;
  bool flip_h = true;

  engine::Area2D* hit_area() const { return hit_area_; }

 protected:
  void ready() override;

 private:
  void on_area_entered(engine::Area2D* area);
  void show_health();

  engine::AnimatedSprite2D* gate_ = nullptr;
  engine::AnimatedSprite2D* unit_ = nullptr;
  engine::AnimationPlayer* gate_unit_ = nullptr;
  engine::AnimationPlayer* player_ = nullptr;
  engine::Label* health_label_ = nullptr;
  engine::ProgressBar* health_bar_ = nullptr;
  engine::Area2D* hit_area_ = nullptr;
  std::int64_t full_health_ = 0;
};

}  // namespace game
