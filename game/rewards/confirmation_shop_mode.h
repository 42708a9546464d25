#pragma once
// The confirmation window's shop mode: a gem price for gold, a box, a totem, charges or a card.

#include "game/ui/confirmation_window.h"

namespace game {

void add_shop_confirmation_mode(ConfirmationModes& modes);

}  // namespace game
