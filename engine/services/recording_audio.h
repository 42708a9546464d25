#pragma once
// Headless audio for tests: silent, and every play and stop is written down.

#include <string>
#include <vector>

#include "engine/services/silent_audio.h"

namespace engine {

class RecordingAudio final : public SilentAudio {
 public:
  struct Event {
    enum class Kind { Play, Stop } kind;
    std::string stream_path;  // of the voice played or stopped
    int bus = 0;
    Voice voice = 0;
  };

  Voice play(const std::string& stream_path, int bus) override;
  void stop(Voice voice) override;

  const std::vector<Event>& events() const { return events_; }
  // Paths played, in order.
  std::vector<std::string> played() const;
  void clear() { events_.clear(); }

 private:
  std::vector<Event> events_;
};

}  // namespace engine
