#pragma once
// How the creeps windows close: once, and by the system back request only when the player sees them
// on top. A hidden window, or one covered by another, leaves the request to that other window.

#include <functional>

#include "engine/ui/control.h"

namespace game {

// True when the window is shown and the control a tap at its centre lands on is the window or one
// of its own controls.
bool is_visible_on_top(engine::Control& window);

// Plays "Close Window" and frees the window, the first time only: a second press, or a press
// during the frame the window leaves in, does nothing.
void close_once(engine::Node& window, bool& closing);

// Calls `close` on each back request that finds the window visible on top. Connected for the
// window's life; the window must be inside the tree.
void close_on_back(engine::Control& window, std::function<void()> close);

}  // namespace game
