/*
 * Follows volume settings and player actions down to a recording backend that plays nothing and
 * keeps gains and events. Audio turns decibels and mute flags into a gain for each bus and hands
 * them to whichever backend it owns. Players start and stop voices through the tree's services, so
 * they make sound only while they are in a tree. The checks read the recorder rather than the
 * players alone.
 */
#include "engine/services/audio.h"

#include <gtest/gtest.h>

#include "engine/services/audio_stream_player.h"
#include "engine/services/test_services.h"

namespace engine {
namespace {

TEST(AudioTest, BusVolumesAndMuteReachTheBackendAsGains) {
  auto recorder = std::make_unique<RecordingAudio>();
  // Taken before the move: ownership goes to the Audio object while the recorder stays at the same
  // address, so the reference holds until the backend is replaced.
  RecordingAudio& backend = *recorder;
  Audio audio(std::move(recorder));
  for (int bus = 0; bus < Audio::kBusCount; ++bus) EXPECT_DOUBLE_EQ(backend.bus_gain(bus), 1.0);

  audio.set_bus_volume_db(Audio::kMusicBus, Audio::kSilentDb);
  EXPECT_DOUBLE_EQ(audio.bus_volume_db(Audio::kMusicBus), -100.0);
  // Silence is exactly 0, not the 0.00001 that the usual 10^(dB / 20) gives for -100 dB.
  EXPECT_DOUBLE_EQ(backend.bus_gain(Audio::kMusicBus), 0.0);
  EXPECT_DOUBLE_EQ(backend.bus_gain(Audio::kEffectsBus), 1.0);

  audio.set_bus_volume_db(Audio::kMusicBus, 0.0);
  audio.set_bus_volume_db(Audio::kMasterBus, -20.0);  // the master bus scales the others
  // Music is back at 0 dB, a gain of 1, and the master's -20 dB is 10^(-20 / 20) = 0.1, so the
  // product is 0.1.
  EXPECT_NEAR(backend.bus_gain(Audio::kMusicBus), 0.1, 1e-12);
  EXPECT_NEAR(backend.bus_gain(Audio::kMasterBus), 0.1, 1e-12);

  audio.set_bus_mute(Audio::kEffectsBus, true);
  EXPECT_TRUE(audio.is_bus_mute(Audio::kEffectsBus));
  EXPECT_DOUBLE_EQ(backend.bus_gain(Audio::kEffectsBus), 0.0);
  EXPECT_DOUBLE_EQ(audio.bus_volume_db(Audio::kEffectsBus), 0.0);  // mute keeps the volume

  audio.set_bus_volume_db(7, -50.0);  // no such bus: nothing changes
  EXPECT_DOUBLE_EQ(audio.bus_volume_db(7), 0.0);

  auto next = std::make_unique<RecordingAudio>();
  RecordingAudio& swapped = *next;
  // A new backend must be given the current gains at once, or it would play at full volume until
  // the next change. From here on only the new recorder may be read.
  audio.set_backend(std::move(next));
  EXPECT_NEAR(swapped.bus_gain(Audio::kMusicBus), 0.1, 1e-12);
  EXPECT_DOUBLE_EQ(swapped.bus_gain(Audio::kEffectsBus), 0.0);
}

TEST(AudioTest, PlayersAreFoundByGroupAndName) {
  TestServices t;
  Node* scene = t.tree.root()->add_child_new<Node>("Scene");
  auto* music = scene->add_child_new<AudioStreamPlayer>("Lobby", "res/music/lobby.ogg", Audio::kMusicBus);
  music->add_to_group("musics");
  auto* effect = scene->add_child_new<AudioStreamPlayer>("ItemBuy", "res/sfx/buy.wav", Audio::kEffectsBus);
  effect->add_to_group("sound_effects");
  scene->add_child_new<Node>("ItemBuy")->add_to_group("musics");  // a same-named node that is no player

  EXPECT_EQ(find_audio_player(t.tree, "sound_effects", "ItemBuy"), effect);
  EXPECT_EQ(find_audio_player(t.tree, "musics", "Lobby"), music);
  // The name and group both match here, but the node is not a player, so the lookup must check the
  // type too.
  EXPECT_EQ(find_audio_player(t.tree, "musics", "ItemBuy"), nullptr);
  EXPECT_EQ(find_audio_player(t.tree, "sound_effects", "Nothing"), nullptr);
}

TEST(AudioTest, PlayerPlaysStopsAndFallsSilentWhenItLeaves) {
  TestServices t;
  auto player = std::make_unique<AudioStreamPlayer>("Music", "res/music/theme.ogg", Audio::kMusicBus);
  player->play();  // not in a tree yet: nothing plays
  // Has to be set before the node enters the tree, because entering is what starts playback. The
  // earlier play() left no event and is not caught up on.
  player->autoplay = true;
  AudioStreamPlayer* music = t.tree.root()->add_child(std::move(player));
  EXPECT_TRUE(music->playing());

  auto* effect = t.tree.root()->add_child_new<AudioStreamPlayer>("Click", "res/sfx/click.wav", Audio::kEffectsBus);
  EXPECT_FALSE(effect->playing());
  effect->play();
  effect->play();  // restarts: the first voice stops
  EXPECT_TRUE(effect->playing());
  effect->stop();
  EXPECT_FALSE(effect->playing());

  // Leaving the tree must stop the voice, which is the last of the six events. The node is gone
  // after the step, so only the record is read from there on.
  music->queue_free();
  t.step();

  using Kind = RecordingAudio::Event::Kind;
  const auto& events = t.audio_record().events();
  ASSERT_EQ(events.size(), 6u);
  // The second play() on the effect shows up as a stop followed by a play, so a player never holds
  // two voices.
  const std::pair<Kind, std::string> expected[] = {
      {Kind::Play, "res/music/theme.ogg"}, {Kind::Play, "res/sfx/click.wav"}, {Kind::Stop, "res/sfx/click.wav"},
      {Kind::Play, "res/sfx/click.wav"},   {Kind::Stop, "res/sfx/click.wav"}, {Kind::Stop, "res/music/theme.ogg"},
  };
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].kind, expected[i].first) << i;
    EXPECT_EQ(events[i].stream_path, expected[i].second) << i;
  }
  EXPECT_EQ(events[0].bus, Audio::kMusicBus);
  EXPECT_EQ(events[1].bus, Audio::kEffectsBus);
}

TEST(AudioTest, FinishedVoiceIsNoLongerPlaying) {
  TestServices t;
  auto* effect = t.tree.root()->add_child_new<AudioStreamPlayer>("Hit", "res/sfx/hit.wav", Audio::kEffectsBus);
  effect->play();
  // The backend ends the voice by itself, without stop(), so playing() has to reflect the
  // backend's state and not merely remember the last call.
  t.audio_record().finish(t.audio_record().events().back().voice);
  EXPECT_FALSE(effect->playing());
}

}  // namespace
}  // namespace engine
