#pragma once
// What the PVP arena hands the result screen it opens at `scene_path::kResultPvpMatch`: the
// result screen implements this, and the arena calls it before the screen joins the tree. The
// outcome itself stays in `victory` of the own dungeon.

#include "game/numbers/number.h"
#include "game/state/records.h"

namespace game {

class PvpResultInput {
 public:
  virtual ~PvpResultInput() = default;
  // `initial_score`: the player's score as the fight ended, before the result changes it.
  virtual void set_result_input(Number initial_score, const OpponentInfo& player_info, Number enemy_pvp_score) = 0;
};

}  // namespace game
