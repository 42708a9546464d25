// Compiled only by the layering tests, as a header of the ui library: the ui kit sits below the
// shell, so its headers may not include the shell's, even when no source of the kit includes them.
#pragma once
#include "game/shell/game_scene.h"
