/*
 * Plays lists of animated values as numbered steps. Each tween_property overload wraps its typed
 * setter in a callback that takes a fraction, and add_track files it under a step. The frame or
 * physics hook then feeds advance(), which applies the current step's tracks and moves on once the
 * longest has ended. After the last step the tween empties itself before it emits `finished`, so a
 * handler can add new tracks at once.
 */
#include "engine/scene/tween.h"

#include <algorithm>

#include "engine/scene/time_epsilon.h"

namespace engine {

namespace {

template <class T>
T lerp(const T& from, const T& to, double f) {
  return from + (to - from) * f;
}

// Overload resolution prefers this non-template version for colors, so each channel is blended on
// its own.
Color lerp(const Color& from, const Color& to, double f) {
  return {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
          from.a + (to.a - from.a) * f};
}
}  // namespace

Tween& Tween::tween_property(Node* target, std::function<void(double)> setter, double from, double to,
                             double duration, Ease ease, Trans trans) {
  return add_track(target, [setter = std::move(setter), from, to](double f) { setter(lerp(from, to, f)); },
                   duration, ease, trans);
}

Tween& Tween::tween_property(Node* target, std::function<void(Vector2)> setter, Vector2 from, Vector2 to,
                             double duration, Ease ease, Trans trans) {
  return add_track(target, [setter = std::move(setter), from, to](double f) { setter(lerp(from, to, f)); },
                   duration, ease, trans);
}

Tween& Tween::tween_property(Node* target, std::function<void(Color)> setter, Color from, Color to,
                             double duration, Ease ease, Trans trans) {
  return add_track(target, [setter = std::move(setter), from, to](double f) { setter(lerp(from, to, f)); },
                   duration, ease, trans);
}

Tween& Tween::add_track(Node* target, std::function<void(double)> apply, double duration, Ease ease,
                        Trans trans) {
  Track track;
  track.has_target = target != nullptr;
  track.target = NodeRef<Node>(target);
  track.apply = std::move(apply);
  track.duration = std::max(0.0, duration);
  track.ease = ease;
  track.trans = trans;
  // Step numbers never decrease along the list, and advance() relies on that to find the last
  // step. Two sequential tracks get 0 and 1; a third added while parallel also gets 1, or 2 after
  // chain().
  if (!tracks_.empty()) track.step = tracks_.back().step + (parallel_ && !chain_next_ ? 0 : 1);
  chain_next_ = false;
  tracks_.push_back(std::move(track));
  return *this;
}

Tween& Tween::set_delay(double seconds) {
  if (!tracks_.empty()) tracks_.back().delay = std::max(0.0, seconds);
  return *this;
}

Tween& Tween::set_parallel(bool parallel) {
  parallel_ = parallel;
  return *this;
}

Tween& Tween::chain() {
  chain_next_ = true;
  return *this;
}

Tween& Tween::set_physics_steps(bool physics) {
  physics_steps_ = physics;
  return *this;
}

// The parallel and physics settings survive, so they also apply to tracks added later.
void Tween::stop() {
  tracks_.clear();
  step_ = 0;
  elapsed_ = 0;
  chain_next_ = false;
}

double Tween::step_length(int step) const {
  double length = 0;
  for (const Track& t : tracks_)
    if (t.step == step) length = std::max(length, t.end());
  return length;
}

bool Tween::apply_step() {
  // By index with a copied setter: a setter may add tracks to this tween.
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    if (tracks_[i].step != step_) continue;
    // This check precedes the delay, so a target freed while its track is still waiting ends the
    // tween too.
    if (tracks_[i].has_target && !tracks_[i].target) return false;
    double local = elapsed_ - tracks_[i].delay;
    if (local < 0) continue;
    // A zero duration takes the first branch, which avoids dividing by zero.
    double t = local + kTimeEpsilon >= tracks_[i].duration ? 1 : local / tracks_[i].duration;
    double fraction = ease(t, tracks_[i].trans, tracks_[i].ease);
    auto apply = tracks_[i].apply;
    apply(fraction);
  }
  return true;
}

void Tween::process(double delta) {
  if (!physics_steps_) advance(delta);
}

void Tween::physics_process(double delta) {
  if (physics_steps_) advance(delta);
}

void Tween::advance(double delta) {
  if (tracks_.empty()) return;
  elapsed_ += delta;
  while (!tracks_.empty()) {
    if (!apply_step()) {
      stop();
      return;
    }
    if (tracks_.empty()) return;  // a setter stopped the tween
    double length = step_length(step_);
    if (elapsed_ + kTimeEpsilon < length) return;
    // The overshoot carries over: with a 0.5 s step and 0.6 s elapsed, the next step starts at 0.1
    // s within this same call.
    elapsed_ = std::max(0.0, elapsed_ - length);
    ++step_;
    if (step_ > tracks_.back().step) {
      stop();
      finished.emit();
      return;
    }
  }
}

}  // namespace engine
