#pragma once
// Plays named clips: each has a length, may loop, and may call functions at set times and on every frame.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace engine {

struct AnimationKey {
  double time = 0;
  std::function<void()> call;
};

struct Animation {
  double length = 1;
  bool loop = false;
  std::vector<AnimationKey> keys;          // called when the play head reaches their time
  std::function<void(double)> on_update;  // called with the play head position each frame it moves
};

class AnimationPlayer : public Node {
 public:
  AnimationPlayer() : Node("AnimationPlayer") {}
  explicit AnimationPlayer(std::string name) : Node(std::move(name)) {}

  void add_animation(std::string name, Animation animation);
  void add_animation(std::string name, double length, bool loop, std::vector<AnimationKey> keys = {});
  bool has_animation(std::string_view name) const;

  // Starts from the beginning, unless that clip is already playing. Unknown names are ignored.
  void play(std::string_view name);
  // Halts and rewinds; emits nothing.
  void stop();
  // Moves the play head without calling keys on the way.
  void seek(double time);
  bool is_playing() const { return playing_; }
  const std::string& current_animation() const { return current_; }
  double current_position() const { return position_; }
  double speed_scale() const { return speed_scale_; }
  void set_speed_scale(double scale) { speed_scale_ = scale; }
  // Played when the player enters the tree for the first time.
  void set_autoplay(std::string name) { autoplay_ = std::move(name); }

  // Emitted with the clip's name when a clip that does not loop reaches its end.
  Signal<std::string> animation_finished;

 protected:
  void engine_entered_tree() override;
  // Moves the play head by the frame time times speed_scale.
  void process(double delta) override;

 private:
  const Animation* current_clip() const;
  // Calls the keys in [from, to) (or [from, to] when `to_end`); false if a key changed what plays.
  bool fire_keys(const Animation& clip, double from, double to, bool to_end);

  std::unordered_map<std::string, Animation> animations_;
  std::string current_;
  std::string autoplay_;
  double position_ = 0;
  double speed_scale_ = 1;
  bool playing_ = false;
  bool autoplayed_ = false;
  unsigned generation_ = 0;  // bumped by play/stop/seek, so a key's call can tell it was overtaken
};

}  // namespace engine
