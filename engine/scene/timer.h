#pragma once
// A countdown node: one-shot or repeating, on game time (counted in physics steps, so it follows the
// time scale and fires at the step it ends in) or real time (counted per frame).

#include <cstdint>

#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace engine {

class Timer : public Node {
 public:
  Timer() : Node("Timer") {}
  explicit Timer(std::string name, double wait_time = 1.0, bool one_shot = false, bool autostart = false)
      : Node(std::move(name)), wait_time_(wait_time), one_shot_(one_shot), autostart_(autostart) {}

  double wait_time() const { return wait_time_; }
  void set_wait_time(double seconds) { wait_time_ = seconds; }
  bool one_shot() const { return one_shot_; }
  void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
  bool autostart() const { return autostart_; }
  void set_autostart(bool autostart) { autostart_ = autostart; }
  bool real_time() const { return real_time_; }
  // Real time ignores the time scale; pausing still follows the process mode.
  void set_real_time(bool real_time) { real_time_ = real_time; }

  // Starts (or restarts) with the given time, or wait_time when negative.
  void start(double seconds = -1);
  void stop() { time_left_ = 0; running_ = false; }
  bool is_stopped() const { return !running_; }
  double time_left() const { return running_ ? time_left_ : 0; }

  Signal<> timeout;

 protected:
  void engine_entered_tree() override;
  void engine_exiting_tree() override;

 private:
  friend class SceneTree;
  // Advances by one physics step (game time) or one frame (real time); a repeating timer may fire
  // several times when that spans several periods, and keeps the overshoot of each.
  void advance(double delta);

  double wait_time_ = 1.0;
  double time_left_ = 0;
  bool one_shot_ = false;
  bool autostart_ = false;
  bool real_time_ = false;
  bool running_ = false;
  bool autostarted_ = false;
  // The tree that counts this timer, and the place it joined it in: timers advance in that order.
  SceneTree* registered_with_ = nullptr;
  std::uint64_t order_ = 0;
};

}  // namespace engine
