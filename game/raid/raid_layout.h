#pragma once
// The raid's map and timer lengths: one winding road down to the dragon, the hit zone where the
// road meets it, and the dragon's tower slot with the size it is drawn at, so that the road's end
// stays in sight above it.

#include <array>

#include "engine/core/math.h"

namespace game::raid {

inline constexpr std::array<engine::Vector2, 8> kPath = {{
    {288, 69}, {288, 150}, {70, 150}, {70, 330}, {506, 330}, {506, 470}, {288, 470}, {288, 560},
}};
inline constexpr engine::Rect2 kHitZone{{233, 530}, {110, 40}};
inline constexpr engine::Vector2 kSlot1{288, 650};
inline constexpr engine::Vector2 kDragonScale{1, 1};

inline constexpr double kRaidSeconds = 45;     // the raid timer: how long creeps are sent
inline constexpr double kSpawnSeconds = 0.4;   // between two sent creeps
inline constexpr double kRewardSeconds = 4;    // the reward window, before the hub opens again
inline constexpr double kIntroSeconds = 1.5;   // the intro "Start"
inline constexpr double kFlySeconds = 1.6;     // one pass of the flying dragon across the field

// The flying dragon's pass: from beyond the field's top-left corner to beyond its right edge.
inline constexpr engine::Vector2 kFlyFrom{-120, 140};
inline constexpr engine::Vector2 kFlyTo{696, 420};

}  // namespace game::raid
