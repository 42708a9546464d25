// Read only by the layering tests: raid includes the shell, which its USES line does not name.
#include "game/shell/game_scene.h"
#include "game/state/global.h"
