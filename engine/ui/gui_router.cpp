/*
 * Follows a pointer gesture through gesture_, whose mode decides what moves and the release do:
 * promote_press may turn a press into a scroll or a drag, and the release, or a new press of the
 * same pointer, sets the mode back to None. Controls are kept in NodeRefs because their handlers
 * may free nodes during a dispatch; deliver, start_drag and drop_at check theirs again before
 * climbing on. Hit tests go through control_at, which lays out first.
 */
#include "engine/ui/gui_router.h"

#include <cmath>

#include "engine/2d/draw_order.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/container.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_container.h"

namespace engine {

namespace {

// Looks at the direct parent only, so a plain node between two controls ends the climb of an
// event, whereas the scroller searches walk over nodes of other types.
Control* parent_control(const Control& control) { return dynamic_cast<Control*>(control.parent()); }

// The nearest ScrollContainer at or above `from` that can scroll along the given axis now.
ScrollContainer* scroller_above(Control* from, bool vertical_axis) {
  for (Node* n = from; n; n = n->parent())
    if (auto* s = dynamic_cast<ScrollContainer*>(n); s && s->can_process() && s->can_scroll(vertical_axis)) return s;
  return nullptr;
}

ScrollContainer* gliding_scroller_above(Control* from) {
  for (Node* n = from; n; n = n->parent())
    if (auto* s = dynamic_cast<ScrollContainer*>(n); s && s->is_gliding()) return s;
  return nullptr;
}

}  // namespace

GuiRouter::GuiRouter(SceneTree& tree) : tree_(tree) {}

GuiRouter& GuiRouter::install(SceneTree& tree) {
  if (GuiRouter* existing = tree.service<GuiRouter>()) return *existing;
  GuiRouter* router = tree.provide(std::make_unique<GuiRouter>(tree));
  // The handler holds a bare pointer, so the router has to live as long as the handler is set.
  tree.set_gui_input_handler([router](const InputEvent& event) { return router->handle(event); });
  return *router;
}

bool GuiRouter::handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown: return pointer_down(event);
    case InputEvent::Kind::PointerMove: return pointer_move(event);
    case InputEvent::Kind::PointerUp: return pointer_up(event);
    case InputEvent::Kind::Wheel: return wheel(event);
    case InputEvent::Kind::Key:
    case InputEvent::Kind::Text: return to_focused(event);
    case InputEvent::Kind::Back: return back();
    case InputEvent::Kind::Quit: return false;
  }
  return false;
}

Control* GuiRouter::control_at(Vector2 global_point) {
  update_layout(*tree_.root());
  return find_control_at(*tree_.root(), {{0, 0}, tree_.viewport_size()}, global_point, gesture_.preview.get());
}

// focused_ changes before the callbacks run, so has_focus() already gives the new answer inside
// them. It is read again after the old control's callbacks, which may have freed the new control
// or moved the focus on.
void GuiRouter::set_focus(Control* control) {
  if (control == focused_.get()) return;
  NodeRef<Control> old = focused_;
  focused_ = control;
  if (Control* c = old.get()) {
    c->focus_changed(false);
    c->focus_exited.emit();
  }
  if (Control* c = focused_.get()) {
    c->focus_changed(true);
    c->focus_entered.emit();
  }
}

void GuiRouter::set_drag_preview(std::unique_ptr<Control> preview) {
  // Outside a get_drag_data call the preview is destroyed here, so it cannot end up attached to a
  // later drag.
  if (collecting_preview_) pending_preview_ = std::move(preview);
}

bool GuiRouter::send_local(Control& control, const InputEvent& event) {
  // A copy is changed because deliver still needs the global position for the next control up.
  InputEvent local = event;
  local.position = control.to_local(event.position);
  return control.gui_input(local);
}

Control* GuiRouter::deliver(Control* hit, const InputEvent& event) {
  for (NodeRef<Control> c = hit; c.get();) {
    Control& control = *c.get();
    // A control that is skipped here does not end the climb, even when its filter is Stop: one
    // that cannot process lets its parent have the event.
    if (control.mouse_filter != MouseFilter::Ignore && control.can_process()) {
      bool accepted = send_local(control, event);
      if (!c.get()) return nullptr;  // freed by its own handler
      if (accepted || control.mouse_filter == MouseFilter::Stop) return &control;
    }
    c = parent_control(control);
  }
  return nullptr;
}

void GuiRouter::set_hovered(Control* control) {
  if (control == hovered_.get()) return;
  NodeRef<Control> old = hovered_;
  hovered_ = control;
  if (Control* c = old.get()) c->hover_changed(false);
  if (Control* c = hovered_.get()) c->hover_changed(true);
}

bool GuiRouter::pointer_down(const InputEvent& event) {
  if (gesture_.mode != Mode::None) {
    // Reported as handled, so the nodes do not see a second pointer during a gesture.
    if (event.pointer != gesture_.pointer) return true;
    abandon_gesture();  // its release never came (the window lost the pointer)
  }
  Control* hit = control_at(event.position);
  set_hovered(hit);
  if (!hit) {
    set_focus(nullptr);
    return false;
  }
  gesture_.mode = Mode::Press;
  gesture_.pointer = event.pointer;
  gesture_.start = gesture_.last = event.position;
  gesture_.start_time = tree_.real_time();
  gesture_.hit = hit;
  // A touch on a gliding list only stops it.
  if (ScrollContainer* gliding = gliding_scroller_above(hit)) {
    gliding->stop_gliding();
    // The scroller stands in as the pressed control, so the item under the touch hears neither the
    // press nor the release. Returning here also leaves the keyboard focus where it was.
    gesture_.pressed = gliding;
    gesture_.taken = true;
    return true;
  }
  Control* taker = deliver(hit, event);
  gesture_.pressed = taker;
  // With no taker the mode still stays at Press, so a press that nothing accepted can become a
  // scroll or a drag later.
  gesture_.taken = taker != nullptr;
  set_focus(taker && taker->focus_mode == FocusMode::Click ? taker : nullptr);
  return gesture_.taken;
}

bool GuiRouter::pointer_move(const InputEvent& event) {
  if (gesture_.mode == Mode::None) {
    Control* hit = control_at(event.position);
    set_hovered(hit);
    return deliver(hit, event) != nullptr;
  }
  if (event.pointer != gesture_.pointer) return true;
  Vector2 delta = event.position - gesture_.last;
  gesture_.last = event.position;
  switch (gesture_.mode) {
    case Mode::Press:
      promote_press(event.position);
      // If promote_press changed the mode, this move already belongs to the scroll or drag and is
      // not sent as a press move.
      if (gesture_.mode == Mode::Press) {
        if (Control* pressed = gesture_.pressed.get()) send_local(*pressed, event);
        set_hovered(control_at(event.position));
      }
      break;
    case Mode::Scroll:
      if (ScrollContainer* s = gesture_.scroller.get()) s->drag_by(delta);
      break;
    case Mode::Drag:
      if (Control* preview = gesture_.preview.get()) preview->set_position(event.position + gesture_.preview_offset);
      break;
    case Mode::None: break;
  }
  return gesture_.taken || gesture_.mode != Mode::Press;
}

bool GuiRouter::pointer_up(const InputEvent& event) {
  if (gesture_.mode == Mode::None) return deliver(control_at(event.position), event) != nullptr;
  if (event.pointer != gesture_.pointer) return true;
  // Read before the switch and the reset below, which clears both values.
  bool handled = gesture_.taken || gesture_.mode != Mode::Press;
  switch (gesture_.mode) {
    case Mode::Press:
      // A control hidden or paused while held gets no release that could fire it.
      if (Control* pressed = gesture_.pressed.get()) {
        if (pressed->is_visible_in_tree() && pressed->can_process())
          send_local(*pressed, event);
        else
          pressed->pointer_cancelled();
      }
      break;
    case Mode::Scroll:
      if (ScrollContainer* s = gesture_.scroller.get()) s->end_drag();
      break;
    // drop_at runs first, while the data and the preview are still in gesture_; only then is the
    // preview hidden and the source told the outcome.
    case Mode::Drag: close_drag(drop_at(event.position)); break;
    case Mode::None: break;
  }
  gesture_ = {};
  set_hovered(control_at(event.position));
  return handled;
}

void GuiRouter::abandon_gesture() {
  switch (gesture_.mode) {
    case Mode::Press: cancel_press(); break;
    case Mode::Scroll:
      if (ScrollContainer* s = gesture_.scroller.get()) s->stop_gliding();
      break;
    case Mode::Drag: close_drag(false); break;
    case Mode::None: break;
  }
  gesture_ = {};
}

// Runs on each move of a press, and tries a drag after a hold, then a scroll, then a plain drag.
// With a threshold of 10, a travel of (6, 9) is about 10.8 long and counts as vertical; equal
// travel on both axes does too. asked_for_drag limits start_drag to one run per press, but a
// scroll can still begin on a later move.
void GuiRouter::promote_press(Vector2 position) {
  Vector2 travel = position - gesture_.start;
  if (travel.length() < drag_threshold) return;
  if (!gesture_.asked_for_drag && held_for_drag()) {
    gesture_.asked_for_drag = true;
    start_drag(position);
    if (gesture_.mode == Mode::Drag) return;
  }
  bool vertical = std::abs(travel.y) >= std::abs(travel.x);
  if (ScrollContainer* s = scroller_above(gesture_.hit.get(), vertical)) {
    // When the scroller itself took the press, it is about to be dragged and is not told of a
    // cancel.
    if (gesture_.pressed.get() != s) cancel_press();
    gesture_.mode = Mode::Scroll;
    gesture_.scroller = s;
    set_hovered(nullptr);
    s->begin_drag();
    // Passes the whole travel from the start, so the pixels spent reaching the threshold are not
    // lost. pointer_move has already set gesture_.last to this position, so the next delta does
    // not count them twice.
    s->drag_by(travel);
    return;
  }
  if (!gesture_.asked_for_drag) {
    gesture_.asked_for_drag = true;
    start_drag(position);
  }
}

bool GuiRouter::held_for_drag() const {
  // Time runs from the press itself; small moves below the threshold do not restart it.
  double held = tree_.real_time() - gesture_.start_time;
  for (Node* n = gesture_.hit.get(); n; n = n->parent())
    if (auto* c = dynamic_cast<Control*>(n); c && c->drag_hold_time > 0 && held >= c->drag_hold_time) return true;
  return false;
}

void GuiRouter::start_drag(Vector2 position) {
  for (NodeRef<Control> c = gesture_.hit.get(); c.get();) {
    Control& control = *c.get();
    collecting_preview_ = true;
    // Asks about the point where the press began, not where the pointer is now, so the item first
    // touched is the one dragged.
    Variant data = control.get_drag_data(control.to_local(gesture_.start));
    collecting_preview_ = false;
    // Taken out after each control's answer, so a preview set by a control that gave no data is
    // not shown for its parent's drag.
    std::unique_ptr<Control> preview = std::move(pending_preview_);
    if (!c.get()) return;  // freed by its own get_drag_data
    if (!data.is_null()) {
      cancel_press();
      gesture_.mode = Mode::Drag;
      gesture_.source = &control;
      gesture_.data = std::move(data);
      set_hovered(nullptr);
      if (preview) show_preview(std::move(preview), position);
      return;
    }
    c = parent_control(control);
  }
}

void GuiRouter::show_preview(std::unique_ptr<Control> preview, Vector2 position) {
  // Must be read before set_position overwrites it: a preview placed at (-20, -20) with the
  // pointer at (100, 50) is shown at (80, 30), and pointer_move keeps that distance.
  gesture_.preview_offset = preview->position();
  preview->mouse_filter = MouseFilter::Ignore;
  preview->canvas_layer = kTopCanvasLayer;  // over everything, windows included
  Control* shown = tree_.root()->add_child(std::move(preview));
  shown->set_position(position + gesture_.preview_offset);
  gesture_.preview = shown;
}

bool GuiRouter::drop_at(Vector2 position) {
  for (NodeRef<Control> c = control_at(position); c.get();) {
    Control& control = *c.get();
    if (control.mouse_filter != MouseFilter::Ignore && control.can_process()) {
      Vector2 local = control.to_local(position);
      if (control.can_drop_data(local, gesture_.data)) {
        control.drop_data(local, gesture_.data);
        return true;
      }
      // A Stop control that refuses the data ends the search without a drop; a Pass control leaves
      // the choice to its parent.
      if (!c.get() || control.mouse_filter == MouseFilter::Stop) return false;
    }
    c = parent_control(control);
  }
  return false;
}

void GuiRouter::close_drag(bool dropped) {
  if (Control* preview = gesture_.preview.get()) {
    preview->hide();
    preview->queue_free();
  }
  if (Control* source = gesture_.source.get()) source->drag_end(dropped);
}

void GuiRouter::cancel_press() {
  if (Control* pressed = gesture_.pressed.get()) pressed->pointer_cancelled();
  // Once cleared, the control is told of the cancel a single time and gets no further moves or
  // release.
  gesture_.pressed.reset();
}

bool GuiRouter::wheel(const InputEvent& event) {
  Control* hit = control_at(event.position);
  for (Node* n = hit; n; n = n->parent()) {
    auto* s = dynamic_cast<ScrollContainer*>(n);
    // Asks about the vertical axis when it is enabled, otherwise the horizontal one. A scroller
    // with nothing to scroll is passed over, so an outer one can take the wheel.
    if (s && s->can_process() && s->can_scroll(s->vertical_enabled)) {
      s->scroll_by_wheel(event.wheel);
      return true;
    }
  }
  return deliver(hit, event) != nullptr;
}

bool GuiRouter::to_focused(const InputEvent& event) {
  Control* focused = focused_.get();
  if (!focused) return false;
  // Focus is not cleared when a control is hidden or paused; the next key or text event finds that
  // out here, drops the focus and goes on to the nodes.
  if (!focused->is_inside_tree() || !focused->is_visible_in_tree() || !focused->can_process()) {
    set_focus(nullptr);
    return false;
  }
  // The result is ignored: a focused control keeps key and text events from the nodes even when it
  // does not accept them.
  focused->gui_input(event);
  return true;
}

bool GuiRouter::back() {
  // Counted before emitting, since a listener may disconnect while it is being called.
  bool heard = back_requested.connection_count() > 0;
  back_requested.emit();
  return heard;
}

}  // namespace engine
