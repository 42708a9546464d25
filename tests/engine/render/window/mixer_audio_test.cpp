/*
 * Drives MixerAudio on an open SDL mixer device, with a temporary folder that holds one valid WAV
 * and one broken one. The early tests call play, stop and is_playing directly on the backend; the
 * last two move it into Audio, once to change bus volumes and once to reach it through a node in a
 * scene tree. Loudness is read back from the mixer's own channels, so the checks see the volume
 * the mixer holds, not the one that was asked for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include <SDL2/SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/render/asset_folder.h"
#include "engine/render/sdl/mixer_audio.h"
#include "engine/scene/scene_tree.h"
#include "engine/services/audio.h"
#include "engine/services/audio_stream_player.h"

namespace engine {
namespace {

// Two seconds of 8-bit mono silence: long enough to still play while a test looks.
void write_wav(const std::filesystem::path& file) {
  const std::uint32_t rate = 22050, samples = rate * 2;
  auto u32 = [](std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [](std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
  };
  std::ofstream out(file, std::ios::binary);
  out << "RIFF";
  // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of format chunk, 8 of data header,
  // then the samples, so 36 + 44100 = 44136.
  u32(out, 36 + samples);
  out << "WAVEfmt ";
  u32(out, 16);
  u16(out, 1);  // PCM
  u16(out, 1);  // mono
  u32(out, rate);
  u32(out, rate);
  u16(out, 1);
  u16(out, 8);
  out << "data";
  u32(out, samples);
  // Unsigned 8-bit sound rests at 0x80; zero bytes would be the lowest level, not silence.
  out << std::string(samples, '\x80');
}

// The volume of the one channel that plays, -1 when none does.
int playing_volume() {
  // Passing -1 only asks: the channel count and the volume stay as they are.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
    if (Mix_Playing(channel)) return Mix_Volume(channel, -1);
  return -1;
}

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep runs side by side out of each other's files.
    root_ = std::filesystem::temp_directory_path() /
            ("creepline-mixer-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "sounds");
    write_wav(root_ / "sounds" / "click.wav");
    std::ofstream(root_ / "sounds" / "broken.wav") << "not a sound";
    folder_ = std::make_unique<AssetFolder>(root_);
    mixer_ = MixerAudio::open(*folder_);
    ASSERT_TRUE(mixer_) << "no audio device (SDL_AUDIODRIVER=dummy gives one)";
  }
  void TearDown() override {
    // The mixer goes before the folder it was opened with; after a test that moved it away this
    // resets a null pointer.
    mixer_.reset();
    std::filesystem::remove_all(root_);
  }

  std::filesystem::path root_;
  std::unique_ptr<AssetFolder> folder_;
  std::unique_ptr<MixerAudio> mixer_;
};

TEST_F(MixerAudioTest, PlaysAFileThatExistsUntilStopped) {
  AudioBackend::Voice voice = mixer_->play("sounds/click.wav", Audio::kEffectsBus);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(mixer_->is_playing(voice));
  mixer_->stop(voice);
  EXPECT_FALSE(mixer_->is_playing(voice));
}

TEST_F(MixerAudioTest, MissingFilePlaysNothingAndIsNoError) {
  LogCapture log;
  EXPECT_EQ(mixer_->play("sounds/none.wav", Audio::kMusicBus), 0u);
  EXPECT_EQ(mixer_->play("../outside.wav", Audio::kMusicBus), 0u);
  EXPECT_FALSE(mixer_->is_playing(0));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(MixerAudioTest, UnreadableFilePlaysNothingAndSaysWhy) {
  LogCapture log;
  EXPECT_EQ(mixer_->play("sounds/broken.wav", Audio::kEffectsBus), 0u);
  EXPECT_TRUE(log.contains("broken.wav"));
}

TEST_F(MixerAudioTest, BusVolumesInDecibelsSetTheVoicesVolume) {
  Audio audio(std::move(mixer_));
  AudioBackend& backend = audio.backend();
  ASSERT_NE(backend.play("sounds/click.wav", Audio::kEffectsBus), 0u);
  EXPECT_EQ(playing_volume(), MIX_MAX_VOLUME);
  audio.set_bus_volume_db(Audio::kEffectsBus, -6.0);
  // -6 dB is a factor of about 0.501, so 128 becomes about 64.
  EXPECT_NEAR(playing_volume(), MIX_MAX_VOLUME / 2, 1);
  audio.set_bus_volume_db(Audio::kMusicBus, -100.0);  // another bus: this voice keeps its volume
  EXPECT_NEAR(playing_volume(), MIX_MAX_VOLUME / 2, 1);
  audio.set_bus_volume_db(Audio::kEffectsBus, -100.0);
  EXPECT_EQ(playing_volume(), 0);
  audio.set_bus_volume_db(Audio::kEffectsBus, 0.0);
  // The effects bus is back at 0 dB, so the silence below can come only from the master bus.
  audio.set_bus_mute(Audio::kMasterBus, true);
  EXPECT_EQ(playing_volume(), 0);
}

TEST_F(MixerAudioTest, AStreamPlayerInTheTreePlaysThroughTheMixer) {
  SceneTree tree;
  tree.provide(std::make_unique<Audio>(std::move(mixer_)));
  auto* player = tree.root()->add_child_new<AudioStreamPlayer>("Click", "sounds/click.wav", Audio::kEffectsBus);
  player->play();
  EXPECT_TRUE(player->playing());
  player->stop();
  EXPECT_FALSE(player->playing());
}

}  // namespace
}  // namespace engine
