/*
 * Creates the creeps' sprites from a fixed table and moves them by a fixed step each physics tick,
 * wrapping at the edges. The constructor stores pointers to its own children, so the step needs no
 * lookups.
 */
#include "game/welcome/welcome_walkers.h"

#include <array>
#include <string_view>

#include "engine/2d/sprite2d.h"

namespace game {
namespace {

struct Walker {
  std::string_view name;
  double direction;  // +1 to the right, -1 to the left
  double y;
  bool shadow;
};

constexpr std::array<Walker, 6> kWalkers = {{
    {"Imp", 1, 850, true},
    {"MrFrog", 1, 890, true},
    {"Stonfi", 1, 930, true},
    {"Goblin", -1, 870, true},
    {"Skel", -1, 910, false},
    {"Cobra", -1, 940, true},
}};

// Walkers leave one side and come back at the other, past the edges of the 576-unit width.
constexpr double kLeftEdge = -48;
constexpr double kRightEdge = 624;

}  // namespace

WelcomeWalkers::WelcomeWalkers() : engine::Node2D("Walkers") {
  for (std::size_t i = 0; i < kWalkers.size(); ++i) {
    const Walker& walker = kWalkers[i];
    auto* sprite = add_child_new<engine::Sprite2D>(std::string(walker.name), "Sprites/Creeps/" + std::string(walker.name) + ".png");
    // i % 3 spaces each group of three by 140: those walking right start at 80, 220 and 360, those
    // walking left 60 further on at 140, 280 and 420.
    sprite->position = {80.0 + 140.0 * static_cast<double>(i % 3) + (walker.direction < 0 ? 60 : 0), walker.y};
    sprite->size = {56, 56};
    sprite->flip_h = walker.direction < 0;
    sprite->z_index = 1;
    engine::Sprite2D* shadow = nullptr;
    if (walker.shadow) {
      shadow = add_child_new<engine::Sprite2D>(std::string(walker.name) + "Shadow", "Sprites/Creeps/shadow.png");
      shadow->position = sprite->position + engine::Vector2{0, 30};
      shadow->size = {48, 12};
      shadow->modulate = {0, 0, 0, 0.4};
    }
    walking_.push_back({sprite, shadow, walker.direction});
  }
}

// The step ignores the elapsed time. A crossing of 672 units at 1.5 takes 448 ticks. The shadow
// copies the wrapped x, so it jumps sides together with its creep.
void WelcomeWalkers::physics_process(double) {
  for (const Walking& walker : walking_) {
    double x = walker.sprite->position.x + walker.direction * kStep;
    if (x > kRightEdge) x = kLeftEdge;
    if (x < kLeftEdge) x = kRightEdge;
    walker.sprite->position.x = x;
    if (walker.shadow) walker.shadow->position.x = x;
  }
}

}  // namespace game
