#include "engine/2d/animated_sprite2d.h"

#include <algorithm>

#include "engine/scene/node_ref.h"

namespace engine {

const SpriteAnimation& AnimatedSprite2D::current() const {
  static const SpriteAnimation kUndescribed;
  if (!clip_ && frames_) clip_ = frames_->find(animation_);
  return clip_ ? *clip_ : kUndescribed;
}

void AnimatedSprite2D::play(std::string_view name) {
  if (!name.empty()) set_animation(name);
  const SpriteAnimation& clip = current();
  bool ended = !playing_ && !clip.loop && frame_ == clip.frame_count - 1;
  if (ended) set_frame(0);  // a finished one-off animation plays again from the start
  playing_ = true;
}

void AnimatedSprite2D::set_animation(std::string_view name) {
  if (name == animation_) return;
  animation_ = std::string(name);
  clip_ = nullptr;
  frame_ = 0;
  frame_progress_ = 0;
}

void AnimatedSprite2D::set_frame(int frame) {
  frame_ = std::clamp(frame, 0, frame_count() - 1);
  frame_progress_ = 0;
}

int AnimatedSprite2D::frame_count() const { return current().frame_count; }

std::string AnimatedSprite2D::frame_texture() const {
  return frames_ ? frames_->texture(animation_, frame_) : std::string{};
}

void AnimatedSprite2D::process(double delta) {
  if (!physics_steps) advance(delta);
}

void AnimatedSprite2D::physics_process(double delta) {
  if (physics_steps) advance(delta);
}

void AnimatedSprite2D::advance(double delta) {
  if (!playing_) return;
  frame_progress_ += delta * current().fps * speed_scale;
  // Sums of step fractions fall a hair short of a whole frame; that much still ends the frame.
  while (playing_ && frame_progress_ >= 1 - 1e-9) {
    const SpriteAnimation& clip = current();
    frame_progress_ -= 1;
    if (frame_ + 1 < clip.frame_count) {
      ++frame_;
      continue;
    }
    if (clip.loop) {
      frame_ = 0;
    } else {
      playing_ = false;
      frame_progress_ = 0;
    }
    // A handler may switch animation, stop, or free the sprite; the loop looks again.
    NodeRef<AnimatedSprite2D> self(this);
    animation_finished.emit();
    if (!self) return;
  }
}

}  // namespace engine
