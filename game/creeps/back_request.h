#pragma once
// The system back request closes one window only: the one the player sees on top. A hidden window,
// or one covered by another, leaves the request to that other window.

#include <functional>

#include "engine/ui/control.h"

namespace game {

// True when the window is shown and the control a tap at its centre lands on is the window or one
// of its own controls.
bool is_visible_on_top(engine::Control& window);

// Calls `close` on each back request that finds the window visible on top. Connected for the
// window's life; the window must be inside the tree.
void close_on_back(engine::Control& window, std::function<void()> close);

}  // namespace game
