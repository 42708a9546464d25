#pragma once
// A clipped view onto larger content: its Control children are laid out at least as large as the
// view and shifted by the scroll offset. The GuiRouter drives it: a press that moves past the drag
// threshold along a scrollable axis drags the content (taking the press from the button under it),
// a release keeps it gliding with the finger's speed until friction stops it, and the wheel steps it.

#include <deque>

#include "engine/ui/container.h"

namespace engine {

class ScrollContainer : public Container {
 public:
  ScrollContainer() : ScrollContainer("ScrollContainer") {}
  explicit ScrollContainer(std::string name);

  bool horizontal_enabled = false;
  bool vertical_enabled = true;
  double wheel_step = 60;       // pixels per wheel step
  double deceleration = 2400;   // pixels per second squared while gliding
  double max_glide_speed = 5000;  // pixels per second

  Vector2 scroll() const { return scroll_; }
  void set_scroll(Vector2 offset);  // clamped to the content
  Vector2 max_scroll() const;
  // Enabled on that axis and the content is longer than the view.
  bool can_scroll(bool vertical_axis) const;
  bool is_gliding() const { return velocity_ != Vector2{}; }
  void stop_gliding() { velocity_ = {}; }

  // Gesture steps, called by the GuiRouter.
  void begin_drag();
  void drag_by(Vector2 pointer_delta);
  void end_drag();
  void scroll_by_wheel(double steps);  // positive steps (away from the user) scroll toward the start

 protected:
  bool gui_input(const InputEvent& event) override;
  void process(double delta) override;
  void sort_children() override;
  Vector2 content_minimum_size() const override;

 private:
  Vector2 content_size() const;
  void clamp_scroll();
  Vector2 enabled_axes(Vector2 v) const;
  double now() const;

  struct Sample {
    double time;
    Vector2 travelled;
  };
  Vector2 scroll_;
  Vector2 velocity_;
  Vector2 travelled_;           // pointer travel since the drag began
  std::deque<Sample> samples_;  // recent travel, for the release speed
  double last_process_time_ = -1;
};

}  // namespace engine
