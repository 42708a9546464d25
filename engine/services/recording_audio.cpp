/*
 * Lets SilentAudio do the voice handling and adds an event for each play and each effective stop.
 * Both share events_, where a stop looks up its own play.
 */
#include "engine/services/recording_audio.h"

#include <algorithm>

namespace engine {

AudioBackend::Voice RecordingAudio::play(const std::string& stream_path, int bus) {
  const Voice voice = SilentAudio::play(stream_path, bus);
  events_.push_back({Event::Kind::Play, stream_path, bus, voice});
  return voice;
}

void RecordingAudio::stop(Voice voice) {
  // Stopping a voice that is not playing leaves no event.
  if (!is_playing(voice)) return;
  // Searches from the newest event; after clear() the play may be gone, and the stop is then
  // recorded with an empty path and bus 0.
  const auto started = std::find_if(events_.rbegin(), events_.rend(), [&](const Event& e) {
    return e.kind == Event::Kind::Play && e.voice == voice;
  });
  const Event stopped{Event::Kind::Stop, started != events_.rend() ? started->stream_path : std::string(),
                      started != events_.rend() ? started->bus : 0, voice};
  SilentAudio::stop(voice);
  events_.push_back(stopped);
}

std::vector<std::string> RecordingAudio::played() const {
  std::vector<std::string> out;
  for (const Event& e : events_)
    if (e.kind == Event::Kind::Play) out.push_back(e.stream_path);
  return out;
}

}  // namespace engine
