#pragma once
// The base of every user-interface element: a rectangle laid out by anchors and offsets, drawn by the
// renderer by canvas layer, z index and tree order, and fed pointer, key and text events by the GuiRouter.

#include <functional>
#include <memory>
#include <optional>

#include "engine/2d/canvas_parent.h"
#include "engine/core/math.h"
#include "engine/core/variant.h"
#include "engine/scene/input_event.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace engine {

class Node2D;

// Whether pointer events may land on a control. Stop takes them and ends their way up; Pass offers
// them to the control and then to its parent; Ignore lets them fall through to whatever is below.
enum class MouseFilter { Stop, Pass, Ignore };

// Whether a press gives the control keyboard focus (text fields do).
enum class FocusMode { None, Click };

// Fractions (0..1) of the parent's area that each edge of the control follows.
struct Anchors {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Pixel distances of each edge from its anchor line.
struct Offsets {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Anchor sets for the usual layouts; offsets then place the control from those lines.
namespace anchors {
inline constexpr Anchors kTopLeft{0, 0, 0, 0};
inline constexpr Anchors kFullRect{0, 0, 1, 1};
inline constexpr Anchors kTopWide{0, 0, 1, 0};
inline constexpr Anchors kBottomWide{0, 1, 1, 1};
inline constexpr Anchors kBottomLeft{0, 1, 0, 1};
inline constexpr Anchors kCenter{0.5, 0.5, 0.5, 0.5};
}  // namespace anchors

// Node2D children are placed from a control's top-left corner and hide with it.
class Control : public Node, public CanvasParent {
 public:
  // The callbacks a control may use for drag and drop instead of overriding the virtual hooks.
  struct DragForwarding {
    std::function<Variant(Vector2 local)> get_drag_data;
    std::function<bool(Vector2 local, const Variant& data)> can_drop_data;
    std::function<void(Vector2 local, const Variant& data)> drop_data;
    std::function<void(bool dropped)> drag_end;
  };

  Control();
  explicit Control(std::string name);

  // Layout. The parent's area is the nearest Control above's rectangle; under a Node2D it is the
  // viewport's size placed at the Node2D's global position (its rotation and scale are not applied);
  // at the top it is the visible viewport.
  Anchors anchors;
  Offsets offsets;
  Vector2 position() const;  // top-left corner relative to the parent's area
  Vector2 size() const;
  Rect2 rect() const { return {position(), size()}; }
  // These keep the anchors and move the offsets.
  void set_position(Vector2 position);
  void set_size(Vector2 size);
  void set_rect(Rect2 rect);
  Rect2 global_rect() const;
  // The global rectangle this control would have in a parent area given in global coordinates.
  Rect2 rect_in(Rect2 parent_area) const;
  Vector2 global_position() const { return global_rect().position; }
  Vector2 to_local(Vector2 global_point) const { return global_point - global_position(); }
  // `local_point` in this control's own coordinates (0,0 is its top-left corner).
  bool has_point(Vector2 local_point) const;
  Vector2 canvas_origin() const override { return global_position(); }

  // The least size containers give this control: the larger of custom_minimum_size and what its content needs.
  Vector2 custom_minimum_size;
  Vector2 minimum_size() const;

  // Look.
  bool visible = true;
  void show() { visible = true; }
  void hide() { visible = false; }
  // Visible itself and every Control or Node2D above it visible.
  bool is_visible_in_tree() const;
  bool canvas_visible_in_tree() const override { return is_visible_in_tree(); }
  Color modulate;     // multiplies this control's and its children's colours
  int z_index = 0;    // added to the parents'; within a layer, higher draws on top and gets the pointer first
  int effective_z_index() const;
  std::optional<int> canvas_layer;  // the layer this subtree draws in (draw_order.h); unset: the parent's
  bool clip_contents = false;  // children are drawn and hit only inside this control's rectangle

  // Input.
  MouseFilter mouse_filter = MouseFilter::Stop;
  FocusMode focus_mode = FocusMode::None;
  bool has_focus() const;
  void grab_focus();
  void release_focus();
  Signal<> focus_entered;
  Signal<> focus_exited;

  // Drag and drop: see the hooks below, or set callbacks here.
  // Above 0: a press held this many real seconds on this control (or on a child whose drag data this
  // control gives) starts a drag at the next move past the threshold, even along the axis of a list
  // that would otherwise scroll. A quicker move scrolls as usual, so items can leave a vertical list.
  double drag_hold_time = 0;
  void set_drag_forwarding(DragForwarding forwarding) { drag_forwarding_ = std::move(forwarding); }
  // Only while get_drag_data runs: the control drawn under the pointer for the drag's length. Its
  // position is taken as its offset from the pointer.
  void set_drag_preview(std::unique_ptr<Control> preview);

 protected:
  friend class GuiRouter;

  // Pointer events (positions in local coordinates), and key and text events while focused.
  // Return true to accept the event so that it goes no further up.
  virtual bool gui_input(const InputEvent& /*event*/) { return false; }
  // The press this control accepted was taken over by a scroll or a drag; no release will come.
  virtual void pointer_cancelled() {}
  // The pointer came onto (true) or left (false) this control.
  virtual void hover_changed(bool /*hovered*/) {}
  // Keyboard focus came (true) or went (false).
  virtual void focus_changed(bool /*focused*/) {}
  // The pointer moved past the drag threshold from `local`: a non-null value starts a drag carrying it.
  virtual Variant get_drag_data(Vector2 local);
  // A drag is released over this control: true to take its data.
  virtual bool can_drop_data(Vector2 local, const Variant& data);
  // Called after can_drop_data said yes.
  virtual void drop_data(Vector2 local, const Variant& data);
  // On the drag's source when its drag ends, dropped on a target or not.
  virtual void drag_end(bool dropped);
  // What the content needs at least (text, children); combined with custom_minimum_size.
  virtual Vector2 content_minimum_size() const { return {}; }

  // Subclasses that override these call them first.
  void engine_entered_tree() override;
  void engine_exiting_tree() override;

 private:
  Rect2 parent_area() const;  // in global coordinates

  // The nearest Control or Node2D above, which places this control; plain nodes are passed over.
  struct Placer {
    const Control* control = nullptr;
    const Node2D* node2d = nullptr;
  };
  Placer placer() const;
  // Looked up once while in the tree: a control's ancestors only change by leaving it.
  Placer placer_in_tree_;
  bool placer_cached_ = false;

  DragForwarding drag_forwarding_;
};

}  // namespace engine
