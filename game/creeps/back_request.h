#pragma once
// How the creeps windows close: once. The back request reaches them through ui/back_request.h.

#include "engine/scene/node.h"
#include "game/ui/back_request.h"

namespace game {

// Plays "Close Window" and frees the window, the first time only: a second press, or a press
// during the frame the window leaves in, does nothing.
void close_once(engine::Node& window, bool& closing);

}  // namespace game
