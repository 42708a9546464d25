#pragma once
// The timer lengths of the battle actors, in seconds of game time, and whether each repeats.

#include <span>
#include <string_view>

namespace game {

struct TimerRow {
  std::string_view name;  // the timer node's name
  double seconds;
  bool one_shot;
};

// The creep's own timers (its root children and `UnitArea/Auras/TimerSkelRess`).
inline constexpr TimerRow kUnitTimers[] = {
    {"Speed", 10.0, true},          // the speed potion's boost
    {"HealthRegen", 1.0, false},    // rune 7011's heal
    {"DeadBodies", 5.0, false},     // a necromancer's raise roll
    {"GargoyleStone", 5.0, true},   // a gargoyle's stone form
    {"Stun", 2.0, true},            // a boss's stun
    {"Seflfree", 1.0, true},        // from `clear` to the creep's exit
    {"Die", 1.0, true},             // from the path's last point to the creep's exit, counted
    {"DamageWhite", 0.15, true},    // the hit tint
};
inline constexpr TimerRow kSkeletonRevival{"TimerSkelRess", 2.0, true};

// The tower's timers.
inline constexpr TimerRow kDragonTimer{"DragonTimer", 2.0, true};  // the dragon's fly-in
inline constexpr TimerRow kBossSkillTimer{"Timer", 8.0, false};   // each boss skill's period
inline constexpr std::string_view kShotCooldown = "ShotCooldown";   // wait time = `shot_frequency`
// Seconds between a tower's shots, by the fight; an arena boss takes its boss catalogue row's.
inline constexpr double kTowerShotSeconds = 0.4;    // the campaign's towers and boss, the dungeon's towers
inline constexpr double kDragonShotSeconds = 0.16;  // the raid's dragon
inline constexpr double kHasteShotSeconds = 0.12;   // a boss under "SKILL_HASTE"

// The creep's death: from the fall to the exit.
inline constexpr double kDeathDelay = 0.2;

}  // namespace game
