/*
 * Moves a play head through the current clip and calls its keys and update function on the way.
 * process() works out the span of a frame and fire_keys() calls the keys within it. A callback may
 * switch clips or delete the player, so play(), stop(), seek() and replacing the current clip bump
 * generation_, which is checked together with a NodeRef after a key's call.
 */
#include "engine/scene/animation_player.h"

#include <algorithm>

#include "engine/scene/node_ref.h"

namespace engine {

void AnimationPlayer::add_animation(std::string name, Animation animation) {
  animation.length = std::max(0.0, animation.length);
  // Tells a fire_keys() loop running over the old clip's keys to stop, as they are overwritten
  // next.
  if (name == current_) ++generation_;
  animations_[std::move(name)] = std::move(animation);
}

void AnimationPlayer::add_animation(std::string name, double length, bool loop, std::vector<AnimationKey> keys) {
  add_animation(std::move(name), Animation{length, loop, std::move(keys), {}});
}

bool AnimationPlayer::has_animation(std::string_view name) const {
  return animations_.find(std::string(name)) != animations_.end();
}

const Animation* AnimationPlayer::current_clip() const {
  auto it = animations_.find(current_);
  return it == animations_.end() ? nullptr : &it->second;
}

void AnimationPlayer::play(std::string_view name) {
  if (!has_animation(name)) return;
  if (playing_ && current_ == name) return;
  current_ = std::string(name);
  position_ = 0;
  playing_ = true;
  ++generation_;
}

void AnimationPlayer::stop() {
  playing_ = false;
  position_ = 0;
  ++generation_;
}

void AnimationPlayer::seek(double time) {
  const Animation* clip = current_clip();
  if (!clip) return;
  position_ = std::clamp(time, 0.0, clip->length);
  ++generation_;
  if (auto update = clip->on_update) update(position_);
}

void AnimationPlayer::engine_entered_tree() {
  if (autoplayed_ || autoplay_.empty()) return;
  autoplayed_ = true;
  play(autoplay_);
}

// The open end keeps a key on a frame boundary from firing twice: one at 0.5 is left out of [0.4,
// 0.5) and called in [0.5, 0.6). Keys run in stored order, not sorted by time.
bool AnimationPlayer::fire_keys(const Animation& clip, double from, double to, bool to_end) {
  const unsigned generation = generation_;
  NodeRef<Node> self(this);
  for (std::size_t i = 0; i < clip.keys.size(); ++i) {
    double t = clip.keys[i].time;
    if (t < from || t > to || (t == to && !to_end)) continue;
    // Called through a copy, as the call may replace the clip that owns the function.
    if (auto call = clip.keys[i].call) call();
    if (!self || generation != generation_) return false;
  }
  return true;
}

void AnimationPlayer::process(double delta) {
  if (!playing_) return;
  const Animation* clip = current_clip();
  if (!clip) {
    playing_ = false;
    return;
  }
  const unsigned generation = generation_;
  NodeRef<Node> self(this);
  double from = position_;
  double to = from + delta * speed_scale_;
  if (clip->loop && clip->length > 0) {
    // With length 1, from 0.9 and to 1.2, the keys in [0.9, 1] run, then the span becomes [0,
    // 0.2). Length 0 would never end here, so it takes the other branch.
    while (to >= clip->length) {
      if (!fire_keys(*clip, from, clip->length, true)) return;
      to -= clip->length;
      from = 0;
    }
  } else if (to >= clip->length) {
    if (!fire_keys(*clip, from, clip->length, true)) return;
    position_ = clip->length;
    // Settled before the callbacks, so that a play() made in one of them stands.
    playing_ = false;
    if (auto update = clip->on_update) update(position_);
    if (self && generation == generation_) animation_finished.emit(current_);
    return;
  }
  if (!fire_keys(*clip, from, to, false)) return;
  position_ = to;
  if (auto update = clip->on_update) update(position_);
}

}  // namespace engine
