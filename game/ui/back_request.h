#pragma once
// The system back request (Escape on the desktop) closes the window the player sees on top, and
// only that one: a hidden window, or one covered by another, leaves the request to that other.

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/control.h"

namespace game::ui {

// True when the window is shown and the control a tap at its centre lands on is the window or one
// of its own controls.
bool is_visible_on_top(engine::Control& window);

// Calls `close` on each back request that finds the window visible on top. Connected for the
// window's life; the window must be inside the tree.
void close_on_back(engine::Control& window, std::function<void()> close);

// The same, the back request pressing `button` (the window's close, cancel or no) as a tap would,
// while the button is shown and enabled.
void press_on_back(engine::Control& window, engine::BaseButton& button);

}  // namespace game::ui
