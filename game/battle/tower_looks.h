#pragma once
// The tower scene's layout: its four range shapes, the muzzle, the boss bar, and the tint that
// tells the five campaign kinds apart while their art is missing.

#include <string_view>

#include "engine/core/math.h"

namespace game {

struct RangeShapeRow {
  std::string_view name;
  bool circle;
  engine::Vector2 size;  // a circle's radius in x; a rectangle's width and height
};

namespace tower_look {

// The reach of an arena boss: the arena maps let a lane into it only for the lane's last stretch.
inline constexpr double kBossReach = 220;

// Start-up keeps one or two of these by game state.
inline constexpr RangeShapeRow kRangeShapes[] = {
    {"CollisionShape2D", true, {250, 0}},  // the plain range; doubled for a campaign boss
    {"BossCollision", true, {kBossReach, 0}},
    {"PVPCollision", true, {260, 0}},
    {"DragonCollision", false, {576, 420}},
};

// The bullet leaves from here, along the gun's up axis.
inline constexpr engine::Vector2 kMuzzle{0, -44};
inline constexpr engine::Vector2 kBossBar{0, -120};

// The colour each campaign kind is drawn in: statues stone-grey, the element towers their element.
constexpr engine::Color tint(std::string_view type) {
  if (type == "water") return engine::Color::rgb8(120, 170, 255);
  if (type == "fire") return engine::Color::rgb8(255, 140, 90);
  if (type == "light") return engine::Color::rgb8(255, 240, 150);
  if (type == "dark") return engine::Color::rgb8(170, 120, 220);
  return {1, 1, 1, 1};
}

}  // namespace tower_look
}  // namespace game
