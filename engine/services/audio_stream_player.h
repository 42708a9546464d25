#pragma once
// A node that plays one sound file on one bus through the tree's Audio service.

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/services/audio_backend.h"

namespace engine {

class Audio;
class SceneTree;

class AudioStreamPlayer : public Node {
 public:
  AudioStreamPlayer() = default;
  explicit AudioStreamPlayer(std::string name, std::string stream = {}, int bus = 0);
  ~AudioStreamPlayer() override;

  std::string stream;  // path of the sound file
  int bus = 0;         // Audio::kMasterBus, kMusicBus or kEffectsBus
  bool autoplay = false;  // play on entering the tree

  // Starts the stream from the beginning (stopping this player's previous voice). Outside the
  // tree, or without an Audio service or a stream, nothing plays.
  void play();
  void stop();
  bool playing() const;

 protected:
  void engine_entered_tree() override;
  void engine_exiting_tree() override;  // leaving the tree stops the sound

 private:
  Audio* audio_ = nullptr;  // set while a voice is held
  AudioBackend::Voice voice_ = 0;
};

// The first member of `group` named `name` that is an audio player; nullptr if there is none.
AudioStreamPlayer* find_audio_player(const SceneTree& tree, std::string_view group, std::string_view name);

}  // namespace engine
