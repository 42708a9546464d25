#pragma once
// The 45 creep kinds, the skill table and the skill icons.

#include <string>
#include <string_view>
#include <vector>

#include "game/data/creep_record.h"

namespace game {

// A new creep table with every progress field at its start value: creep 1 owned and on the deck,
// every creep at level 1, rank 0, quantity 1 and without items. Records share only skill entries.
CreepTable build_creep_table();

// Entry 0 (empty) and one entry per creep with a skill, numbered by that creep's id.
const SkillTable& skill_table();

struct SkillIcon {
  std::string key;   // creep key
  std::string path;  // picture path
};

// The picture of every creep key that has a skill, in the game's listing order.
const std::vector<SkillIcon>& skill_icons();

}  // namespace game
