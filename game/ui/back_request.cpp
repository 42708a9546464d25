#include "game/ui/back_request.h"

#include <string_view>

#include "engine/scene/node_ref.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui_router.h"

namespace game::ui {

namespace {
// The windows that answer the back request; a window opened inside another covers it.
constexpr std::string_view kBackWindows = "back_request_windows";
}  // namespace

bool is_visible_on_top(engine::Control& window) {
  if (!window.is_inside_tree() || !window.is_visible_in_tree()) return false;
  engine::Rect2 rect = window.global_rect();
  engine::Control* hit = engine::GuiRouter::of(*window.tree()).control_at(rect.position + rect.size / 2);
  for (engine::Node* node = hit; node; node = node->parent()) {
    if (node == &window) return true;
    if (node->is_in_group(kBackWindows)) return false;  // a window opened inside it is on top
  }
  return false;
}

void close_on_back(engine::Control& window, std::function<void()> close) {
  window.add_to_group(kBackWindows);
  engine::GuiRouter::of(*window.tree()).back_requested.connect(&window, [&window, close = std::move(close)] {
    if (is_visible_on_top(window)) close();
  });
}

void press_on_back(engine::Control& window, engine::BaseButton& button) {
  close_on_back(window, [button = engine::NodeRef<engine::BaseButton>(&button)] {
    if (button && button->is_visible_in_tree()) button->activate();
  });
}

}  // namespace game::ui
