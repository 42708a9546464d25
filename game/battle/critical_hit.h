#pragma once

namespace game {

class Global;

// Draws from the player's critical-hit runes: 1 when this hit is critical, 0 otherwise.
// Every mode that hits a boss draws the same way.
int draw_critical_hit(Global& state);

}  // namespace game
