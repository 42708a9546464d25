#pragma once
// The battle's collision layers, written once. A creep's "UnitArea" carries its team's sight bit
// (what tower ranges see; off for an invisible creep) and always the body bit (what bullets, gates,
// chests, the leaf and the end area see). Nothing else sits on a layer and creeps watch nothing, so
// the overlap work grows with creeps times watchers, never creeps times creeps.

#include <cstdint>
#include <string_view>

namespace game::collision {

inline constexpr std::uint32_t kSightBlue = 1u << 0;  // towers facing the player's creeps see this
inline constexpr std::uint32_t kBody = 1u << 1;       // every creep, always
inline constexpr std::uint32_t kSightRed = 1u << 2;   // the opponent's creeps in the PVP arena
inline constexpr std::uint32_t kNone = 0;

// The sight bit of a team: "red" keeps the two dungeons of the PVP arena apart, anything else is blue.
constexpr std::uint32_t sight_of(std::string_view team) { return team == "red" ? kSightRed : kSightBlue; }

}  // namespace game::collision
