#pragma once
// A sprite that steps through the frames of a named animation.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/2d/color_swap_params.h"
#include "engine/2d/node2d.h"
#include "engine/2d/sprite_frames.h"
#include "engine/scene/signal.h"

namespace engine {

class AnimatedSprite2D : public Node2D {
 public:
  AnimatedSprite2D() : Node2D("AnimatedSprite") {}
  explicit AnimatedSprite2D(std::string name, std::shared_ptr<const SpriteFrames> frames = nullptr)
      : Node2D(std::move(name)), frames_(std::move(frames)) {}

  bool centered = true;
  Vector2 offset;
  bool flip_h = false;
  bool flip_v = false;
  double speed_scale = 1;
  ColorSwapParams color_swap;
  // Advances inside each physics step instead of once a frame, so that an animation's end, and what
  // its handlers do, comes at the same game time at every time scale.
  bool physics_steps = false;

  void set_frames(std::shared_ptr<const SpriteFrames> frames) {
    frames_ = std::move(frames);
    clip_ = nullptr;
  }
  const SpriteFrames* frames() const { return frames_.get(); }

  // Plays `name` from its first frame, or carries on with it if it is already the current animation and
  // has not ended; "" plays the current one.
  void play(std::string_view name = {});
  void stop() { playing_ = false; }
  bool is_playing() const { return playing_; }
  const std::string& animation() const { return animation_; }
  // Switches animation without starting it; the frame goes back to 0 when the name changes.
  void set_animation(std::string_view name);
  int frame() const { return frame_; }
  void set_frame(int frame);
  int frame_count() const;
  // The current frame's art path, "" when the animation names no files.
  std::string frame_texture() const;

  bool set_shader_param(std::string_view name, Color color) { return color_swap.set(name, color); }
  std::optional<Color> shader_param(std::string_view name) const { return color_swap.get(name); }

  // Emitted each time the last frame has been shown for its time: a looping animation then starts over,
  // one that does not loop stops on its last frame.
  Signal<> animation_finished;

 protected:
  // Advance the frames by the frame time (or the physics step) times fps times speed_scale.
  void process(double delta) override;
  void physics_process(double delta) override;

 private:
  const SpriteAnimation& current() const;
  void advance(double delta);

  std::shared_ptr<const SpriteFrames> frames_;
  std::string animation_ = "default";
  // The current animation's description, once it is found: looked up again after a change of name or frames.
  mutable const SpriteAnimation* clip_ = nullptr;
  int frame_ = 0;
  double frame_progress_ = 0;  // fraction of the current frame already shown
  bool playing_ = false;
};

}  // namespace engine
