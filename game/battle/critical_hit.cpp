/*
 * Has the state pick from a list built from its runes, and counts a missing pick as no critical
 * hit.
 */
#include "game/battle/critical_hit.h"

#include <vector>

#include "game/data/rune_effects.h"
#include "game/state/global.h"

namespace game {

int draw_critical_hit(Global& state) {
  const std::vector<int> draw = critical_hit_list(state.runes);
  const int* pick = state.get_random(draw);
  return pick ? *pick : 0;
}

}  // namespace game
