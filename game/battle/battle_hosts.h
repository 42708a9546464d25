#pragma once
// What the battle actors call on the fights and the shell that hold them. The campaign level, the
// arenas, the raid and the shell implement these; the actors find them by their place in the tree
// or by group.

#include <cstdint>
#include <string_view>

#include "game/numbers/number.h"

namespace game {

struct TowerShot;

// The campaign level, two levels above its map's root (the map sits under its `LevelMap` node).
class MapHost {
 public:
  virtual ~MapHost() = default;
  // A creep's hit on the stage's boss; nothing happens on stages without one.
  virtual void attack_boss(Number damage, bool is_critical, bool is_poison) = 0;
  // A creep has walked off the map's end.
  virtual void creep_reach_end() = 0;
};

// What a send button asks to put one creep on the player's path: the campaign level (first member
// of the group "main") and the arenas (first member of "boss_challenge").
class SendHost {
 public:
  virtual ~SendHost() = default;
  virtual void send_new_unit(std::int64_t unit_id) = 0;
};

// The arena fight, the first member of the group "boss_challenge".
class FlashHost {
 public:
  virtual ~FlashHost() = default;
  // Plays the skill flash "Default", "Thunder", "Flame", "Death" or "Light".
  virtual void player_flash(std::string_view flash) = 0;
};

// The game shell, the first child of the root: every tower's `shoot` goes to it, and it turns the
// shot into a bullet.
class ShotHost {
 public:
  virtual ~ShotHost() = default;
  virtual void _on_tower_shoot(const TowerShot& shot) = 0;
};

}  // namespace game
