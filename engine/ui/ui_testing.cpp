/*
 * Turns test actions into input events on the scene tree and steps it so that they are handled.
 * Most helpers go through send, which makes sure of the router, queues one event and runs one
 * frame; press_within_one_frame queues its events itself. Helpers given a control first ask the
 * router what lies at its centre, and return false without sending anything if that is another
 * control.
 */
#include "engine/ui/ui_testing.h"

#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/line_edit.h"

namespace engine::ui_testing {

namespace {

void send(SceneTree& tree, InputEvent event) {
  GuiRouter::install(tree);
  tree.push_input(std::move(event));
  tree.step(kFrame);
}

InputEvent pointer(InputEvent::Kind kind, Vector2 position) {
  InputEvent event;
  event.kind = kind;
  event.position = position;
  return event;
}

// The centre of a control the pointer would reach there, if any.
bool reachable_centre(const Control* control, Vector2& centre) {
  // Null is accepted here, so the callers can pass on a failed lookup as it is.
  if (!control || !control->tree() || !control->is_visible_in_tree()) return false;
  GuiRouter& router = GuiRouter::install(*control->tree());
  Rect2 rect = control->global_rect();
  centre = rect.position + rect.size / 2;
  // Only the very same control counts, so a child that takes the pointer at the centre makes this
  // false too.
  return router.control_at(centre) == control;
}

}  // namespace

void click_at(SceneTree& tree, Vector2 position) {
  send(tree, pointer(InputEvent::Kind::PointerDown, position));
  send(tree, pointer(InputEvent::Kind::PointerUp, position));
}

bool press(Control* control) {
  Vector2 centre;
  if (!reachable_centre(control, centre)) return false;
  click_at(*control->tree(), centre);
  return true;
}

bool press_within_one_frame(const Control& control, int times) {
  Vector2 centre;
  if (!reachable_centre(&control, centre)) return false;
  SceneTree& tree = *control.tree();
  for (int i = 0; i < times; ++i)
    for (auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) tree.push_input(pointer(kind, centre));
  // All the events aim at the centre found before this frame; with `times` at 2, four of them are
  // waiting here.
  tree.step(kFrame);
  return true;
}

bool press(SceneTree& tree, std::string_view path, Node* from) {
  Node* base = from ? from : tree.root();
  return press(base->get_node<Control>(path));
}

void drag(SceneTree& tree, Vector2 from, Vector2 to, int steps) {
  send(tree, pointer(InputEvent::Kind::PointerDown, from));
  // With 4 steps the moves land at a quarter, half, three quarters and `to` itself. With 0 steps
  // the loop is skipped, and the pointer goes down and up without a move.
  for (int i = 1; i <= steps; ++i) send(tree, pointer(InputEvent::Kind::PointerMove, from + (to - from) * (double(i) / steps)));
  send(tree, pointer(InputEvent::Kind::PointerUp, to));
}

bool type_text(LineEdit* edit, std::string_view text) {
  // The click has run its two frames by the time the text is sent, so the field can already have
  // the focus.
  if (!press(edit)) return false;
  InputEvent event;
  event.kind = InputEvent::Kind::Text;
  event.text = std::string(text);
  send(*edit->tree(), std::move(event));
  return true;
}

void press_key(SceneTree& tree, int key) {
  InputEvent event;
  event.kind = InputEvent::Kind::Key;
  event.key = key;
  // Only the press is sent; no release follows it.
  event.pressed = true;
  send(tree, event);
}

void request_back(SceneTree& tree) {
  InputEvent event;
  event.kind = InputEvent::Kind::Back;
  send(tree, event);
}

}  // namespace engine::ui_testing
