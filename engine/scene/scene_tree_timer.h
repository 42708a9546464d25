#pragma once
// A one-shot countdown owned by the scene tree (see SceneTree::create_timer).

#include "engine/scene/signal.h"

namespace engine {

// How a tree timer counts: game time (physics steps, so it follows the time scale) or frame time,
// and whether it goes on counting while the tree is paused.
struct TimerOptions {
  bool real_time = false;
  bool during_pause = true;
};

class SceneTreeTimer {
 public:
  SceneTreeTimer(double seconds, TimerOptions options)
      : time_left_(seconds), real_time_(options.real_time), during_pause_(options.during_pause) {}

  double time_left() const { return time_left_; }
  bool real_time() const { return real_time_; }
  bool during_pause() const { return during_pause_; }

  // Emitted once; the tree drops the timer right after.
  Signal<> timeout;

 private:
  friend class SceneTree;
  double time_left_;
  bool real_time_;
  bool during_pause_;
  bool fired_ = false;
};

}  // namespace engine
