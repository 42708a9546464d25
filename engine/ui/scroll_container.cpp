/*
 * Keeps a scroll offset between zero and the content's overhang, and lays the children out shifted
 * by it. The wheel, a drag and a glide all go through set_scroll, which clamps and places at once,
 * so none of them checks bounds itself. A drag runs begin_drag, drag_by for each move, then
 * end_drag, which turns the recent samples into a velocity that process uses up frame by frame.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_tree.h"

namespace engine {

namespace {

// The release speed is the pointer's travel over this much of the latest real time.
constexpr double kSpeedWindow = 0.1;

// Takes `by` off the magnitude without crossing zero: -30 by 40 gives 0, not 10.
double toward_zero(double v, double by) { return v > 0 ? std::max(0.0, v - by) : std::min(0.0, v + by); }

}  // namespace

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
  mouse_filter = MouseFilter::Stop;
  clip_contents = true;
}

Vector2 ScrollContainer::content_size() const {
  Vector2 own = size();
  Vector2 content = own;
  for (Control* child : visible_control_children()) {
    Vector2 min = child->minimum_size();
    if (horizontal_enabled) content.x = std::max(content.x, min.x);
    if (vertical_enabled) content.y = std::max(content.y, min.y);
  }
  return content;
}

// Not below zero, since content_size starts from the view's own size: a view 300 high over a child
// needing 500 gives 200, and a disabled axis gives 0.
Vector2 ScrollContainer::max_scroll() const { return content_size() - size(); }

bool ScrollContainer::can_scroll(bool vertical_axis) const {
  Vector2 max = max_scroll();
  return vertical_axis ? vertical_enabled && max.y > 0 : horizontal_enabled && max.x > 0;
}

void ScrollContainer::set_scroll(Vector2 offset) {
  scroll_ = offset;
  sort_children();
}

void ScrollContainer::clamp_scroll() {
  Vector2 max = max_scroll();
  // std::clamp would let a NaN through, so an offset that is not finite goes back to the start.
  auto clamp = [](double v, double hi) { return std::isfinite(v) ? std::clamp(v, 0.0, hi) : 0.0; };
  scroll_ = {clamp(scroll_.x, max.x), clamp(scroll_.y, max.y)};
}

Vector2 ScrollContainer::enabled_axes(Vector2 v) const {
  return {horizontal_enabled ? v.x : 0, vertical_enabled ? v.y : 0};
}

double ScrollContainer::now() const { return tree() ? tree()->real_time() : 0; }

void ScrollContainer::begin_drag() {
  velocity_ = {};
  travelled_ = {};
  samples_.assign(1, {now(), travelled_});
}

void ScrollContainer::drag_by(Vector2 pointer_delta) {
  travelled_ += pointer_delta;
  samples_.push_back({now(), travelled_});
  while (samples_.size() > 2 && samples_[1].time < now() - kSpeedWindow) samples_.pop_front();
  // Subtracted so that the content follows the pointer: moving down by 10 lowers the offset by 10.
  set_scroll(scroll_ - enabled_axes(pointer_delta));
}

// The release speed is the travel since the oldest sample in the window, divided by the time since
// then: 30 pixels down in 0.05 s gives a velocity of -600. A pointer that rested longer than the
// window leaves no samples, and so no glide.
void ScrollContainer::end_drag() {
  double t = now();
  while (!samples_.empty() && samples_.front().time < t - kSpeedWindow) samples_.pop_front();
  velocity_ = {};
  // Samples taken at the very time of the release would divide by zero.
  if (!samples_.empty() && t > samples_.front().time) {
    Vector2 speed = enabled_axes((travelled_ - samples_.front().travelled) / (t - samples_.front().time));
    velocity_ = {std::clamp(-speed.x, -max_glide_speed, max_glide_speed),
                 std::clamp(-speed.y, -max_glide_speed, max_glide_speed)};
  }
  samples_.clear();
  // The glide's first step is timed from the release.
  last_process_time_ = t;
}

void ScrollContainer::scroll_by_wheel(double steps) {
  velocity_ = {};
  // The wheel moves the horizontal axis only when the vertical one is disabled.
  Vector2 by = vertical_enabled ? Vector2{0, -steps * wheel_step} : Vector2{-steps * wheel_step, 0};
  set_scroll(scroll_ + by);
}

bool ScrollContainer::gui_input(const InputEvent& event) {
  // Takes presses on its own background so that dragging there scrolls too.
  return event.kind == InputEvent::Kind::PointerDown || event.kind == InputEvent::Kind::PointerUp;
}

void ScrollContainer::process(double) {
  double t = now();
  double dt = last_process_time_ < 0 ? 0 : t - last_process_time_;
  // Stored before the early return, so that time spent at rest does not become one big jump when a
  // glide starts.
  last_process_time_ = t;
  if (!is_gliding() || dt <= 0) return;
  Vector2 before = scroll_;
  set_scroll(scroll_ + velocity_ * dt);
  velocity_ = {toward_zero(velocity_.x, deceleration * dt), toward_zero(velocity_.y, deceleration * dt)};
  // Gliding into an end stops there.
  if (scroll_.x == before.x) velocity_.x = 0;
  // set_scroll has already clamped, so an offset that did not change means the end was reached.
  if (scroll_.y == before.y) velocity_.y = 0;
}

void ScrollContainer::sort_children() {
  clamp_scroll();  // the content may have shrunk since the last layout
  Vector2 content = content_size();
  for (Control* child : visible_control_children()) fit_child_in_rect(*child, {Vector2{} - scroll_, content});
}

Vector2 ScrollContainer::content_minimum_size() const {
  Vector2 min;
  for (Control* child : visible_control_children()) {
    Vector2 m = child->minimum_size();
    // Only an axis that cannot scroll has to be as large as the children; the other may shrink
    // below them.
    if (!horizontal_enabled) min.x = std::max(min.x, m.x);
    if (!vertical_enabled) min.y = std::max(min.y, m.y);
  }
  return min;
}

}  // namespace engine
