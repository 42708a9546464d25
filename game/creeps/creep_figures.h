#pragma once
// The figures the creep information screen shows for a creep: base, from level, from the item and
// total for attack, defense, health and speed, and the elemental defence of its items. The battle
// builds its own.

#include <array>
#include <cstdint>
#include <string>

#include "game/data/creep_record.h"

namespace game {

class Global;

struct StatFigures {
  std::string base;
  std::string from_level;  // "" when the level is 1 or less: not shown
  std::string from_item;   // "" when the slot is empty: not shown
  std::string total;
  bool boosted = false;  // the stat's totem has days left
};

struct CreepFigures {
  StatFigures attack, defense, health, speed;
  // Fire, water, dark and light defence of the creep's items.
  std::array<std::string, 4> elemental;
};

CreepFigures creep_figures(const Global& state, const CreepRecord& creep);

}  // namespace game
