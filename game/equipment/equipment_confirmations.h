#pragma once
// The confirmation window's three equipment modes, answered by the equipment window it is added
// under: "destroy" (recycle an item for gold), "reforge" (the item in the slot) and "unequip" (take
// an item off the creep that wears it). The window re-checks each answer against the player state.

namespace game {

class ConfirmationModes;

void add_equipment_confirmation_modes(ConfirmationModes& modes);

}  // namespace game
