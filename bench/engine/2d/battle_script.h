#pragma once
// The battle both loops play: creeps walking a zig-zag path, towers shooting the nearest creep in
// range every 0.4 s, bullets flying until they hit or leave the screen. A creep that dies or walks
// off the end is replaced at the start. The engine's nodes and the bare loop share these figures.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_tree.h"

namespace engine::battle_script {

constexpr double kStep = SceneTree::kPhysicsStep;
constexpr int kWarmUpSteps = 300;
constexpr int kTimedSteps = 3000;
constexpr double kCreepSpeed = 160;
constexpr double kCreepRadius = 20;
constexpr double kCreepHealth = 1000;
constexpr double kRange = 250;
constexpr double kCooldown = 0.4;
constexpr double kBulletSpeed = 1950;
constexpr double kBulletRadius = 6;
constexpr double kDamage = 181;

// What the battle did: both loops must tell the same.
struct Tally {
  int shots = 0, hits = 0, deaths = 0, arrivals = 0;
  bool operator==(const Tally&) const = default;
};

// Twelve points zig-zagging down the screen.
inline std::vector<Vector2> zig_zag() {
  std::vector<Vector2> points;
  for (int i = 0; i < 12; ++i) points.push_back({i % 2 == 0 ? 40.0 : 536.0, 40 + 960.0 * i / 11});
  return points;
}

// Tower `i` of `towers`: one column down the middle of the screen, evenly spread over its height,
// so that every tower stands inside the field however many there are.
inline Vector2 tower_spot(int i, int towers) { return {kViewportSize.x / 2, kViewportSize.y * (i + 0.5) / towers}; }

}  // namespace engine::battle_script
