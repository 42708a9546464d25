/*
 * Decides which actions cost a charge. The three rules ignore whether one was left, so an empty
 * count stops nothing here.
 */
#include "game/battle/fast_forward.h"

#include "game/state/global.h"

namespace game {

bool spend_fast_forward_charge(Global& g) {
  if (g.fast_forward.quantity <= 0) return false;
  g.fast_forward.quantity -= 1;
  return true;
}

void charge_for_auto_on(Global& g) {
  if (!g.reborn.is_active && !g.idle_auto && g.fast_forward_toggle) spend_fast_forward_charge(g);
}

void charge_for_transition(Global& g) {
  if (!g.reborn.is_active && g.idle_auto && g.fast_forward_toggle) spend_fast_forward_charge(g);
}

// The toggle is read after its switch, so true means just turned on.
void charge_for_toggle_on(Global& g) {
  if (g.fast_forward_toggle && g.idle_auto) spend_fast_forward_charge(g);
}

}  // namespace game
