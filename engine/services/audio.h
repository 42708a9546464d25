#pragma once
// The audio service: three buses with a volume in dB and a mute switch, over a backend.
// Bus 0 is the master bus, which every other bus passes through; 1 is music, 2 is effects.

#include <array>
#include <memory>

#include "engine/services/audio_backend.h"

namespace engine {

class Audio {
 public:
  static constexpr int kMasterBus = 0;
  static constexpr int kMusicBus = 1;
  static constexpr int kEffectsBus = 2;
  static constexpr int kBusCount = 3;
  static constexpr double kSilentDb = -100.0;  // at or below this a bus is silent

  explicit Audio(std::unique_ptr<AudioBackend> backend);

  // Swaps the backend (a window opening); the new one gets the current bus gains.
  void set_backend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() const { return *backend_; }

  // Calls with a bus outside 0..2 change nothing; reads of one give 0 dB, not muted.
  void set_bus_volume_db(int bus, double volume_db);
  double bus_volume_db(int bus) const;
  void set_bus_mute(int bus, bool mute);
  bool is_bus_mute(int bus) const;
  // The linear gain that reaches the speakers from `bus`.
  double bus_gain(int bus) const;

 private:
  struct Bus {
    double volume_db = 0.0;
    bool mute = false;
  };
  static bool valid(int bus) { return bus >= 0 && bus < kBusCount; }
  static double own_gain(const Bus& bus);
  void push_gains() const;

  std::array<Bus, kBusCount> buses_{};
  std::unique_ptr<AudioBackend> backend_;
};

}  // namespace engine
