#pragma once
// Takes every input event first and hands it to controls.
//
// Pointer events go to the topmost control under the pointer that takes the pointer: visible, not
// Ignore, able to process, inside the rectangles of its clipping ancestors; the highest effective z
// index wins, then the later one in tree order. From there an event climbs through Pass controls to
// their parents until a control accepts it or a Stop control ends it; what no control takes (a press
// with its moves and release included) goes on to the nodes' unhandled_input. The control that took a
// press gets the moves and the release of that pointer, wherever they are. A press that travels past
// `drag_threshold` becomes a scroll of the nearest ScrollContainer above it that can scroll along the
// travel's main axis, or else a drag if the control under the press (or a control above it) returns
// drag data; either way the pressed control is told its press was cancelled. A press held still for
// the `drag_hold_time` of the control under it (or of one above it) tries the drag before the scroll.
// A drag ends on release:
// the control under the pointer, or a Pass control's parents, may take the data. A touch on a gliding
// list stops it and presses nothing. One pointer is followed at a time; other pointers are ignored
// while it is down. A press takes keyboard focus for a FocusMode::Click control and clears it otherwise.
//
// Key and text events go to the focused control. A Back event emits `back_requested`; it is handled
// when something listens, otherwise it goes on to the nodes' unhandled_input.
//
// The router is a service of its tree: GuiRouter::install(tree) at start-up; GuiRouter::of(tree)
// wherever it is needed (windows connect to `back_requested` through it).

#include <memory>

#include "engine/core/variant.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/signal.h"
#include "engine/ui/control.h"

namespace engine {

class SceneTree;
class ScrollContainer;

class GuiRouter {
 public:

  explicit GuiRouter(SceneTree& tree);
  // Provides the router to the tree and makes it the tree's GUI input handler; returns the existing one
  // if the tree has it already.
  static GuiRouter& install(SceneTree& tree);
  // The tree's router, installed on first use.
  static GuiRouter& of(SceneTree& tree) { return install(tree); }

  // The tree's GUI handler: true when a control took the event.
  bool handle(const InputEvent& event);

  // The control a pointer event at `global_point` would land on first (after laying out), or nullptr.
  Control* control_at(Vector2 global_point);

  Control* focused() const { return focused_.get(); }
  void set_focus(Control* control);
  Control* hovered() const { return hovered_.get(); }
  Control* pressed_control() const { return gesture_.pressed.get(); }

  bool is_dragging() const { return gesture_.mode == Mode::Drag; }
  const Variant& drag_data() const { return gesture_.data; }
  Control* drag_preview() const { return gesture_.preview.get(); }
  // Valid only while a control's get_drag_data runs (Control::set_drag_preview calls it).
  void set_drag_preview(std::unique_ptr<Control> preview);

  double drag_threshold = 10;  // pixels of travel before a press becomes a scroll or a drag
  Signal<> back_requested;

 private:
  enum class Mode { None, Press, Scroll, Drag };
  struct Gesture {
    Mode mode = Mode::None;
    int pointer = 0;
    Vector2 start;
    Vector2 last;
    double start_time = 0;  // real seconds
    bool taken = false;  // a control took the press; else its moves and release go on to the nodes
    bool asked_for_drag = false;
    NodeRef<Control> hit;      // topmost control under the press
    NodeRef<Control> pressed;  // the control that took the press
    NodeRef<ScrollContainer> scroller;
    NodeRef<Control> source;
    NodeRef<Control> preview;
    Vector2 preview_offset;
    Variant data;
  };

  bool pointer_down(const InputEvent& event);
  bool pointer_move(const InputEvent& event);
  bool pointer_up(const InputEvent& event);
  bool wheel(const InputEvent& event);
  bool to_focused(const InputEvent& event);
  bool back();

  // Offers the event to `hit` and up through its Pass ancestors; returns the control that took it.
  Control* deliver(Control* hit, const InputEvent& event);
  // Hands the event to the control in its local coordinates; true when it accepted it.
  bool send_local(Control& control, const InputEvent& event);
  void set_hovered(Control* control);
  // Turns a press that travelled past the threshold into a scroll or a drag, when one applies.
  void promote_press(Vector2 position);
  // The press was held long enough for a control under it that drags after a hold.
  bool held_for_drag() const;
  void start_drag(Vector2 position);
  void show_preview(std::unique_ptr<Control> preview, Vector2 position);
  bool drop_at(Vector2 position);  // true when a target took the data
  void close_drag(bool dropped);
  void cancel_press();
  void abandon_gesture();

  SceneTree& tree_;
  Gesture gesture_;
  NodeRef<Control> hovered_;
  NodeRef<Control> focused_;
  bool collecting_preview_ = false;
  std::unique_ptr<Control> pending_preview_;
};

}  // namespace engine
