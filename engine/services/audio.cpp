/*
 * Keeps a volume and mute switch per bus and turns them into linear gains for the backend. Every
 * accepted change resends all the gains, because the master's level is part of each other bus's
 * gain.
 */
#include "engine/services/audio.h"

#include <cmath>

namespace engine {

Audio::Audio(std::unique_ptr<AudioBackend> backend) { set_backend(std::move(backend)); }

void Audio::set_backend(std::unique_ptr<AudioBackend> backend) {
  // Must not be null: push_gains() calls through it immediately.
  backend_ = std::move(backend);
  push_gains();
}

void Audio::set_bus_volume_db(int bus, double volume_db) {
  if (!valid(bus)) return;
  buses_[static_cast<std::size_t>(bus)].volume_db = volume_db;
  push_gains();
}

double Audio::bus_volume_db(int bus) const { return valid(bus) ? buses_[static_cast<std::size_t>(bus)].volume_db : 0.0; }

void Audio::set_bus_mute(int bus, bool mute) {
  if (!valid(bus)) return;
  buses_[static_cast<std::size_t>(bus)].mute = mute;
  push_gains();
}

bool Audio::is_bus_mute(int bus) const { return valid(bus) && buses_[static_cast<std::size_t>(bus)].mute; }

double Audio::own_gain(const Bus& bus) {
  if (bus.mute || bus.volume_db <= kSilentDb) return 0.0;
  // Decibels to amplitude: 0 dB gives 1, -20 dB gives 0.1.
  return std::pow(10.0, bus.volume_db / 20.0);
}

double Audio::bus_gain(int bus) const {
  if (!valid(bus)) return 0.0;
  const double master = own_gain(buses_[kMasterBus]);
  // The master's own gain must not be applied twice.
  return bus == kMasterBus ? master : master * own_gain(buses_[static_cast<std::size_t>(bus)]);
}

void Audio::push_gains() const {
  for (int bus = 0; bus < kBusCount; ++bus) backend_->set_bus_gain(bus, bus_gain(bus));
}

}  // namespace engine
