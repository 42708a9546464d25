// Compiled only by the layering tests, in the back end's library: the back end sees its own
// headers and none of the game's.
#include "game/numbers/number.h"
