// The daily-reset helpers of Utils, forwarding to the rule in daily_reset.cpp.

#include "engine/scene/scene_tree.h"
#include "engine/services/clock.h"
#include "game/state/daily_reset.h"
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
