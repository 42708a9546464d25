#include "engine/scene/timer.h"

#include "engine/scene/scene_tree.h"
#include "engine/scene/time_epsilon.h"

namespace engine {

namespace {
// A repeating timer much shorter than a frame or step fires at most this often per advance.
constexpr int kMaxFiresPerFrame = 64;
}  // namespace

void Timer::start(double seconds) {
  if (seconds > 0) wait_time_ = seconds;
  time_left_ = wait_time_;
  running_ = true;
  if (tree() && registered_with_ == tree()) tree()->running_timers_.emplace(order_, this);
}

void Timer::engine_entered_tree() {
  if (registered_with_ != tree()) {
    registered_with_ = tree();
    order_ = tree()->next_timer_order_++;
  }
  if (autostart_ && !autostarted_) {
    autostarted_ = true;
    start();
  }
  if (running_) tree()->running_timers_.emplace(order_, this);
}

void Timer::engine_exiting_tree() {
  if (registered_with_ != tree()) return;
  tree()->running_timers_.erase(order_);
  tree()->left_timers_.emplace_back(this);
}

void Timer::advance(double delta) {
  if (!running_) return;
  time_left_ -= delta;
  NodeRef<Timer> self(this);
  int fires = 0;
  // A handler may stop, restart or free the timer; each pass looks again.
  while (self && running_ && time_left_ <= kTimeEpsilon) {
    if (one_shot_ || wait_time_ <= 0) {
      running_ = false;
      time_left_ = 0;
    } else if (++fires >= kMaxFiresPerFrame) {
      time_left_ = wait_time_;
    } else {
      time_left_ += wait_time_;
    }
    timeout.emit();
  }
}

}  // namespace engine
