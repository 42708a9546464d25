/*
 * Turns anchors and offsets into rectangles on demand. No rectangle is stored: position(), size()
 * and global_rect() climb through parent_area() to the nearest placing ancestor, and the setters
 * rewrite offsets only. Focus and drag preview calls go to the tree's GuiRouter, and the default
 * drag hooks run the callbacks in drag_forwarding_.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/2d/node2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui_router.h"

namespace engine {

namespace {

Vector2 viewport_size_of(const Node& node) {
  return node.tree() ? node.tree()->viewport_size() : kViewportSize;
}

GuiRouter* router_of(const Node& node) { return node.tree() ? node.tree()->service<GuiRouter>() : nullptr; }

}  // namespace

Control::Control() : Node("Control") {}
Control::Control(std::string name) : Node(std::move(name)) {}

Control::Placer Control::placer() const {
  if (placer_cached_) return placer_in_tree_;
  const auto [control, node2d] = find_parent_of<const Control, const Node2D>();
  return {control, node2d};
}

void Control::engine_entered_tree() {
  // The lookup has to come before the flag is set; the other way round, placer() would return the
  // still empty cached pair.
  placer_in_tree_ = placer();
  placer_cached_ = true;
}

void Control::engine_exiting_tree() {
  placer_cached_ = false;
  placer_in_tree_ = {};
}

Rect2 Control::parent_area() const {
  const Placer above = placer();
  if (above.control) return above.control->global_rect();
  if (above.node2d) return {above.node2d->global_position(), viewport_size_of(*this)};
  return {{0, 0}, viewport_size_of(*this)};
}

// Works on one edge at a time: in an area 200 wide, anchors 0.5 and 0.5 with offsets -30 and 30
// give left 70 and right 130, so the width is 60. Edges that cross give size 0, with the position
// still at the left and top edges.
Rect2 Control::rect_in(Rect2 area) const {
  Vector2 s = area.size;
  double left = anchors.left * s.x + offsets.left;
  double top = anchors.top * s.y + offsets.top;
  double right = anchors.right * s.x + offsets.right;
  double bottom = anchors.bottom * s.y + offsets.bottom;
  return {area.position + Vector2{left, top}, {std::max(0.0, right - left), std::max(0.0, bottom - top)}};
}

Vector2 Control::position() const { return rect_in({{0, 0}, parent_area().size}).position; }

Vector2 Control::size() const { return rect_in({{0, 0}, parent_area().size}).size; }

void Control::set_position(Vector2 position) { set_rect({position, size()}); }

void Control::set_size(Vector2 size) { set_rect({position(), size}); }

// Solves rect_in for the offsets: in an area 200 wide, a right anchor of 1 and a rectangle at x 20
// with width 50 give offsets.right = 20 + 50 - 200 = -130. The result is exact for the parent's
// present size; when that changes, the edges follow their anchors again.
void Control::set_rect(Rect2 rect) {
  Vector2 area = parent_area().size;
  offsets.left = rect.position.x - anchors.left * area.x;
  offsets.top = rect.position.y - anchors.top * area.y;
  offsets.right = rect.position.x + rect.size.x - anchors.right * area.x;
  offsets.bottom = rect.position.y + rect.size.y - anchors.bottom * area.y;
}

Rect2 Control::global_rect() const { return rect_in(parent_area()); }

bool Control::has_point(Vector2 local_point) const { return Rect2{{0, 0}, size()}.has_point(local_point); }

Vector2 Control::minimum_size() const {
  Vector2 content = content_minimum_size();
  return {std::max(content.x, custom_minimum_size.x), std::max(content.y, custom_minimum_size.y)};
}

bool Control::is_visible_in_tree() const {
  if (!visible) return false;
  for (Node* p = parent(); p; p = p->parent()) {
    if (auto* control = dynamic_cast<Control*>(p)) {
      if (!control->visible) return false;
    } else if (auto* node2d = dynamic_cast<Node2D*>(p); node2d && !node2d->visible) {
      return false;
    }
  }
  return true;
}

// Plain nodes add nothing but do not stop the climb, so the z indices above them still count.
int Control::effective_z_index() const {
  int z = z_index;
  for (Node* p = parent(); p; p = p->parent()) {
    if (auto* control = dynamic_cast<Control*>(p))
      z += control->z_index;
    else if (auto* node2d = dynamic_cast<Node2D*>(p))
      z += node2d->z_index;
  }
  return z;
}

bool Control::has_focus() const {
  GuiRouter* router = router_of(*this);
  return router && router->focused() == this;
}

void Control::grab_focus() {
  // GuiRouter::of installs the router when the tree has none, while has_focus and release_focus
  // only look for one.
  if (tree()) GuiRouter::of(*tree()).set_focus(this);
}

void Control::release_focus() {
  if (GuiRouter* router = router_of(*this); router && router->focused() == this) router->set_focus(nullptr);
}

void Control::set_drag_preview(std::unique_ptr<Control> preview) {
  // Without a router the preview is destroyed when this returns.
  if (GuiRouter* router = router_of(*this)) router->set_drag_preview(std::move(preview));
}

Variant Control::get_drag_data(Vector2 local) {
  return drag_forwarding_.get_drag_data ? drag_forwarding_.get_drag_data(local) : Variant();
}

bool Control::can_drop_data(Vector2 local, const Variant& data) {
  // With no callback set, the drop is refused.
  return drag_forwarding_.can_drop_data && drag_forwarding_.can_drop_data(local, data);
}

void Control::drop_data(Vector2 local, const Variant& data) {
  if (drag_forwarding_.drop_data) drag_forwarding_.drop_data(local, data);
}

void Control::drag_end(bool dropped) {
  if (drag_forwarding_.drag_end) drag_forwarding_.drag_end(dropped);
}

}  // namespace engine
