#pragma once
// The twenty runes, five of each rarity.

#include "game/data/rune_record.h"

namespace game {

// A new rune table: every rune unforged at level 1.
RuneTable build_rune_table();

}  // namespace game
