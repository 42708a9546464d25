#pragma once
// A commander from the commander catalogue with the player's level and experience.

#include <cstdint>
#include <string>

#include "game/data/id_table.h"
#include "game/numbers/ascii_number.h"
#include "game/numbers/number.h"

namespace game {

// Bonus weights of the three stats a commander raises.
struct CommanderStats {
  std::int64_t attack = 0;
  std::int64_t defense = 0;
  std::int64_t health = 0;
};

struct CommanderRecord {
  std::int64_t id = 0;
  // Experience earned beyond the threshold, waiting for the next level-ups. The three experience
  // figures keep their kind: a document read back from the back end's JSON brings reals.
  Number hold_exp = 0;
  Number experience = 0;    // toward the next level, 0 up to next_level
  Number next_level = 2000;  // the threshold of the next manual level-up
  double coef = 0;           // bonus coefficient, fixed by rarity
  bool avaliable = false;    // unlocked
  std::string type;          // rarity
  CommanderStats stats;
  bool equipped = false;  // mirrors the selection; not saved
  std::string texture;
  AsciiNumber level{1};  // no upper bound
};

// Commander id -> record, ids 2 to 30 ascending.
using CommanderTable = IdTable<CommanderRecord>;

}  // namespace game
