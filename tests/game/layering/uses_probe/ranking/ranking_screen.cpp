// Read only by the layering tests: ranking names the shell in its USES line and includes none of it.
#include "game/state/global.h"
