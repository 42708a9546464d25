/*
 * Closes a window at most once, using a flag the caller keeps for as long as the window.
 */
#include "game/creeps/back_request.h"

#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

void close_once(engine::Node& window, bool& closing) {
  if (closing) return;
  closing = true;
  if (const Utils* helpers = find_utils(window.tree())) helpers->play_effect("Close Window");
  window.queue_free();
}

}  // namespace game
