#pragma once
// The confirmation window's shop mode: a gem price for gold, a box, a totem, charges or a card.

#include "game/rewards/confirmation_window.h"

namespace game {

ConfirmationMode shop_confirmation_mode();

}  // namespace game
