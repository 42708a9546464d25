#pragma once
// The 29 commanders.

#include "game/data/commander_record.h"

namespace game {

// A new commander table: every commander at level 1 with no experience and a threshold of 2000;
// commanders 2, 3 and 4 unlocked.
CommanderTable build_commander_table();

}  // namespace game
