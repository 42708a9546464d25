#pragma once
// Sound through SDL_mixer: plays a player's file when it exists under the assets folder; a missing or
// unreadable file plays nothing and is no error. Each bus's gain sets the volume of its voices.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_mixer.h>

#include "engine/render/asset_folder.h"
#include "engine/services/audio_backend.h"

namespace engine {

class MixerAudio : public AudioBackend {
 public:
  // Opens the audio device; nullptr (and a log line) when there is none to open.
  static std::unique_ptr<MixerAudio> open(const AssetFolder& assets);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  Voice play(const std::string& stream_path, int bus) override;
  void stop(Voice voice) override;
  bool is_playing(Voice voice) const override;
  void set_bus_gain(int bus, double gain) override;

 private:
  explicit MixerAudio(const AssetFolder& assets);
  Mix_Chunk* sound(const std::string& stream_path);
  int channel_of(Voice voice) const;  // -1 when the voice is over
  int volume_of(int bus) const;

  struct Channel {
    Voice voice = 0;
    int bus = 0;
  };
  const AssetFolder& assets_;
  std::map<std::string, Mix_Chunk*> sounds_;  // nullptr remembers an unreadable file
  std::vector<Channel> channels_;
  std::array<double, 3> gains_{1.0, 1.0, 1.0};
  Voice next_voice_ = 1;
};

}  // namespace engine
