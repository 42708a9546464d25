/*
 * Plays a stream through the tree's audio service while holding at most one voice. A non-null
 * audio_ marks that voice as held; stop() clears it, so repeated stops, such as leaving the tree
 * and then being destroyed, do nothing more.
 */
#include "engine/services/audio_stream_player.h"

#include <utility>

#include "engine/scene/scene_tree.h"
#include "engine/services/audio.h"

namespace engine {

AudioStreamPlayer::AudioStreamPlayer(std::string name, std::string stream_path, int bus_index)
    : Node(std::move(name)), stream(std::move(stream_path)), bus(bus_index) {}

AudioStreamPlayer::~AudioStreamPlayer() { stop(); }

void AudioStreamPlayer::play() {
  stop();
  if (!is_inside_tree() || stream.empty()) return;
  Audio* audio = tree()->service<Audio>();
  if (audio == nullptr) return;
  voice_ = audio->backend().play(stream, bus);
  // A failed start leaves audio_ null, so the player counts as stopped.
  if (voice_ != 0) audio_ = audio;
}

void AudioStreamPlayer::stop() {
  if (audio_ == nullptr) return;
  audio_->backend().stop(voice_);
  audio_ = nullptr;
  voice_ = 0;
}

bool AudioStreamPlayer::playing() const { return audio_ != nullptr && audio_->backend().is_playing(voice_); }

void AudioStreamPlayer::engine_entered_tree() {
  if (autoplay) play();
}

void AudioStreamPlayer::engine_exiting_tree() { stop(); }

AudioStreamPlayer* find_audio_player(const SceneTree& tree, std::string_view group, std::string_view name) {
  for (Node* node : tree.nodes_in_group(group)) {
    if (node->name() != name) continue;
    // A node with the right name but another type does not end the search.
    if (auto* player = dynamic_cast<AudioStreamPlayer*>(node)) return player;
  }
  return nullptr;
}

}  // namespace engine
