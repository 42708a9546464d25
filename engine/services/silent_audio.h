#pragma once
// Headless audio: nothing is heard; a voice counts as playing until it is stopped or finished.

#include <array>
#include <set>

#include "engine/services/audio_backend.h"

namespace engine {

class SilentAudio : public AudioBackend {
 public:
  Voice play(const std::string& stream_path, int bus) override;
  void stop(Voice voice) override { playing_.erase(voice); }
  bool is_playing(Voice voice) const override { return playing_.count(voice) > 0; }
  void set_bus_gain(int bus, double gain) override;

  // As if the file had played to its end.
  void finish(Voice voice) { playing_.erase(voice); }
  double bus_gain(int bus) const;

 private:
  std::set<Voice> playing_;
  Voice next_voice_ = 1;
  std::array<double, 3> gains_{1.0, 1.0, 1.0};
};

}  // namespace engine
