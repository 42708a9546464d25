// Read only by the layering tests: a relative include reaches a higher folder past the include
// roots, so the configure refuses it.
#include "../battle/unit.h"
