/*
 * Hands out voice numbers counting up from 1 and stores bus gains, without any sound.
 */
#include "engine/services/silent_audio.h"

namespace engine {

AudioBackend::Voice SilentAudio::play(const std::string& /*stream_path*/, int /*bus*/) {
  const Voice voice = next_voice_++;
  playing_.insert(voice);
  return voice;
}

void SilentAudio::set_bus_gain(int bus, double gain) {
  // Buses are 0 to 2; any other is ignored here and reads as 0.0 in bus_gain.
  if (bus >= 0 && bus < static_cast<int>(gains_.size())) gains_[static_cast<std::size_t>(bus)] = gain;
}

double SilentAudio::bus_gain(int bus) const {
  return bus >= 0 && bus < static_cast<int>(gains_.size()) ? gains_[static_cast<std::size_t>(bus)] : 0.0;
}

}  // namespace engine
