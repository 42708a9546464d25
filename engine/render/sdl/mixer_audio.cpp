/*
 * Plays sound files through SDL_mixer and gives every sound it starts a fresh voice number, by
 * which a caller can stop or query it later. Files are loaded on first use and kept until
 * destruction. A table with one entry per mixer channel records the voice and bus last started
 * there; voice lookups and volume changes both go through it.
 */
#include "engine/render/sdl/mixer_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(const AssetFolder& assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_info(std::string("no sound: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log_info(std::string("no sound: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerAudio>(new MixerAudio(assets));
}

MixerAudio::MixerAudio(const AssetFolder& assets) : assets_(assets) {
  // The mixer reports how many channels it really has, and the table takes that count rather than
  // the one asked for.
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)));
}

MixerAudio::~MixerAudio() {
  // Playback halts first, then the chunks are freed while the mixer is still open.
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : sounds_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::sound(const std::string& stream_path) {
  auto it = sounds_.find(stream_path);
  if (it != sounds_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (const auto& file = assets_.find(stream_path)) {
    chunk = Mix_LoadWAV(file->string().c_str());
    if (!chunk) log_error("sound " + file->string() + " unreadable: " + Mix_GetError());
  }
  // A null result is stored too, so a bad path is searched for and loaded only once.
  sounds_.emplace(stream_path, chunk);
  return chunk;
}

AudioBackend::Voice MixerAudio::play(const std::string& stream_path, int bus) {
  Mix_Chunk* chunk = sound(stream_path);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return 0;
  Voice voice = next_voice_++;
  // Overwriting the entry retires the channel's former voice, so a late stop() with the old number
  // cannot silence the new sound.
  channels_[static_cast<std::size_t>(channel)] = {voice, bus};
  Mix_Volume(channel, volume_of(bus));
  return voice;
}

int MixerAudio::channel_of(Voice voice) const {
  // Channels not used yet hold voice 0, so 0 is turned away before the search could match one.
  if (voice == 0) return -1;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice == voice) return Mix_Playing(static_cast<int>(i)) ? static_cast<int>(i) : -1;
  return -1;
}

void MixerAudio::stop(Voice voice) {
  int channel = channel_of(voice);
  if (channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudio::is_playing(Voice voice) const { return channel_of(voice) >= 0; }

int MixerAudio::volume_of(int bus) const {
  double gain = bus >= 0 && bus < static_cast<int>(gains_.size()) ? gains_[static_cast<std::size_t>(bus)] : 1.0;
  // A gain of 0.5 gives 64 of the mixer's 128 steps; a bus outside the table counts as 1.0, full
  // volume.
  return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
}

void MixerAudio::set_bus_gain(int bus, double gain) {
  if (bus < 0 || bus >= static_cast<int>(gains_.size())) return;
  gains_[static_cast<std::size_t>(bus)] = gain;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].bus == bus && channels_[i].voice != 0) Mix_Volume(static_cast<int>(i), volume_of(bus));
}

}  // namespace engine
