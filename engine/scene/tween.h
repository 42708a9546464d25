#pragma once
// Animates values through setters over time. Tracks run one after another, or together while the
// tween is parallel; a track whose target node is freed ends the whole tween without `finished`.

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/easing.h"
#include "engine/scene/node.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/signal.h"

namespace engine {

class Tween : public Node {
 public:
  Tween() : Node("Tween") {}
  explicit Tween(std::string name) : Node(std::move(name)) {}

  // Adds a track that calls `setter` every frame it runs, starting as soon as the tween is in the tree.
  Tween& tween_property(Node* target, std::function<void(double)> setter, double from, double to,
                        double duration, Ease ease = Ease::InOut, Trans trans = Trans::Linear);
  Tween& tween_property(Node* target, std::function<void(Vector2)> setter, Vector2 from, Vector2 to,
                        double duration, Ease ease = Ease::InOut, Trans trans = Trans::Linear);
  Tween& tween_property(Node* target, std::function<void(Color)> setter, Color from, Color to,
                        double duration, Ease ease = Ease::InOut, Trans trans = Trans::Linear);
  // Waits this long before the last added track starts.
  Tween& set_delay(double seconds);
  // While parallel, each new track joins the current step instead of following it.
  Tween& set_parallel(bool parallel = true);
  // The next track starts a new step, even while parallel.
  Tween& chain();
  // Advances inside each physics step instead of once a frame, so that what it drives happens at the
  // same game time at every time scale.
  Tween& set_physics_steps(bool physics = true);

  // Drops every track without emitting `finished`.
  void stop();
  bool is_running() const { return !tracks_.empty(); }

  // Emitted when the last step has ended; the tween is then empty and may be given new tracks.
  Signal<> finished;

 protected:
  // Advance the running step (and the ones after it when the frame is long), once a frame or once a
  // physics step.
  void process(double delta) override;
  void physics_process(double delta) override;

 private:
  struct Track {
    bool has_target = false;
    NodeRef<Node> target;
    std::function<void(double)> apply;  // takes the eased fraction
    double delay = 0;
    double duration = 0;
    Ease ease = Ease::InOut;
    Trans trans = Trans::Linear;
    int step = 0;
    double end() const { return delay + duration; }
  };

  Tween& add_track(Node* target, std::function<void(double)> apply, double duration, Ease ease, Trans trans);
  void advance(double delta);
  double step_length(int step) const;
  // Applies the tracks of `step_` at `elapsed_`; false when a target is gone.
  bool apply_step();

  std::vector<Track> tracks_;
  bool parallel_ = false;
  bool physics_steps_ = false;
  bool chain_next_ = false;
  int step_ = 0;
  double elapsed_ = 0;
};

}  // namespace engine
