#include "game/creeps/back_request.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/gui_router.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

bool is_visible_on_top(engine::Control& window) {
  if (!window.is_inside_tree() || !window.is_visible_in_tree()) return false;
  engine::Rect2 rect = window.global_rect();
  engine::Control* hit = engine::GuiRouter::of(*window.tree()).control_at(rect.position + rect.size / 2);
  for (engine::Node* node = hit; node; node = node->parent())
    if (node == &window) return true;
  return false;
}

void close_once(engine::Node& window, bool& closing) {
  if (closing) return;
  closing = true;
  if (const Utils* helpers = find_utils(window.tree())) helpers->play_effect("Close Window");
  window.queue_free();
}

void close_on_back(engine::Control& window, std::function<void()> close) {
  engine::GuiRouter::of(*window.tree()).back_requested.connect(&window, [&window, close = std::move(close)] {
    if (is_visible_on_top(window)) close();
  });
}

}  // namespace game
