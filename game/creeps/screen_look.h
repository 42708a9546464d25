#pragma once
// The look the creeps screens share: the dark background under a full screen.

#include "engine/ui/control.h"

namespace game {

// A full-screen background behind everything else of the screen.
void add_screen_background(engine::Control& screen);

}  // namespace game
