// The daily-reset helpers of Utils: the shell owns the rule, beside the reset it serves.

#include "engine/scene/scene_tree.h"
#include "engine/services/clock.h"
#include "game/shell/daily_reset.h"
#include "game/state/utils.h"

namespace game {

TimeToReset Utils::time_to_next_reset() const {
  const engine::Clock* clock = tree() ? tree()->service<engine::Clock>() : nullptr;
  return clock ? game::time_to_next_reset(*clock) : TimeToReset{};
}

void Utils::reset_totems() const {
  if (tree()) game::reset_totems(*tree());
}

}  // namespace game
