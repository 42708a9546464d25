#pragma once
// Stop requests from outside the window: SIGTERM (a session manager, `kill`), SIGINT (Ctrl+C in a
// terminal) and SIGHUP (the terminal went away). Once caught, such a signal no longer ends the
// process on the spot; the frame loop sees it and ends like a closed window, so the game can save.

namespace engine {

// Installs the handlers; call once at start-up, before the frame loop.
void catch_stop_signals();

// True once one of the signals arrived after catch_stop_signals.
bool stop_signal_received();

}  // namespace engine
