#pragma once
// What plays the sound: the SDL mixer in the window, a silent or recording stand-in headless.

#include <cstdint>
#include <string>

namespace engine {

class AudioBackend {
 public:
  using Voice = std::uint64_t;  // 0 is no voice
  virtual ~AudioBackend() = default;

  // Starts the file at `stream_path` on `bus`; 0 when it cannot be played.
  virtual Voice play(const std::string& stream_path, int bus) = 0;
  virtual void stop(Voice voice) = 0;
  virtual bool is_playing(Voice voice) const = 0;
  // The linear gain (0 silent, 1 full) of everything on `bus`, master and mute included.
  virtual void set_bus_gain(int bus, double gain) = 0;
};

}  // namespace engine
