#pragma once
// The fast-forward charges: when the campaign spends one. A charge is spent only while one is left.

namespace game {

class Global;

// Takes one charge when the count is above 0; false when there was none.
bool spend_fast_forward_charge(Global& g);

// The deck bar's Auto press, before it switches: a charge when it is about to switch auto-send on
// with the toggle on and no rebirth running (whatever the mode).
void charge_for_auto_on(Global& g);
// A level transition's start: a charge while auto-send and the toggle are on and no rebirth runs.
void charge_for_transition(Global& g);
// The campaign's toggle press, after it switched: a charge when it went on while auto-send is on.
void charge_for_toggle_on(Global& g);

}  // namespace game
