// The sound helpers: effects and music found by node name, bus switching.

#include <gtest/gtest.h>

#include "engine/services/audio_stream_player.h"
#include "engine/ui/label.h"
#include "game/state/daily_reset.h"
#include "game/state/saving.h"
#include "state_fixture.h"

namespace game {
namespace {

// Exercises the Utils helpers on a live scene tree: sounds picked by node name, volume per audio
// bus, the countdown to the daily reset and the using up of totems, and then the saving notice's
// text. Each fixture derives from StateTest, so the singletons are installed before a test body
// runs and `helpers` belongs to the same tree as `services`. The sound tests add their own player
// nodes first, because the helpers act on nodes found in that tree.
class SoundTest : public StateTest {
 protected:
  engine::AudioStreamPlayer* player(const char* group, const char* name, int bus) {
    // The name serves as node name and file name alike: "Boss" gives Sounds/Boss.ogg. The tree
    // owns the node; the returned pointer is only borrowed.
    auto* node = services.tree.root()->add_child_new<engine::AudioStreamPlayer>(name, std::string("Sounds/") + name + ".ogg", bus);
    node->add_to_group(group);
    return node;
  }
};

TEST_F(SoundTest, MusicSwitchesAndEffectsPlayAlongside) {
  auto* dungeon = player("musics", "Dungeon", engine::Audio::kMusicBus);
  auto* boss = player("musics", "Boss", engine::Audio::kMusicBus);
  auto* click = player("sound_effects", "Close Window", engine::Audio::kEffectsBus);
  auto* other = player("sound_effects", "ItemBuy", engine::Audio::kEffectsBus);
  helpers->play_music("Dungeon");
  EXPECT_TRUE(dungeon->playing());
  helpers->play_effect("Close Window");
  EXPECT_TRUE(click->playing());
  EXPECT_TRUE(dungeon->playing());  // an effect stops nothing
  EXPECT_FALSE(other->playing());
  helpers->play_music("Boss");
  EXPECT_FALSE(dungeon->playing());
  EXPECT_TRUE(boss->playing());
  // An unknown track name still stops the one playing, whereas an unknown effect name below leaves
  // running effects alone.
  helpers->play_music("Nothing by that name");
  EXPECT_FALSE(boss->playing());
  helpers->play_effect("Nothing either");
  EXPECT_TRUE(click->playing());
}

TEST_F(SoundTest, BusSwitches) {
  engine::Audio& audio = services.audio();
  // The argument is a bus index. Off means -100 dB and on means 0 dB, and the other buses keep
  // their level.
  helpers->toggle_OFF_volume_sfx(1);
  EXPECT_DOUBLE_EQ(audio.bus_volume_db(1), -100.0);
  EXPECT_DOUBLE_EQ(audio.bus_volume_db(2), 0.0);
  helpers->toggle_OFF_volume_sfx(2);
  helpers->toggle_ON_volume_sfx(1);
  EXPECT_DOUBLE_EQ(audio.bus_volume_db(1), 0.0);
  EXPECT_DOUBLE_EQ(audio.bus_volume_db(2), -100.0);
  EXPECT_DOUBLE_EQ(audio.bus_volume_db(0), 0.0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class DailyHelpersTest : public StateTest {};

TEST_F(DailyHelpersTest, TimeToResetAndTotemDays) {
  // The test clock stands at 22:13:20 UTC.
  TimeToReset left = helpers->time_to_next_reset();
  // 22:13:20 plus 9:46:40 is 08:00:00 on the next day, the moment of the reset.
  EXPECT_EQ(left.hour, 9);
  EXPECT_EQ(left.minute, 46);
  EXPECT_EQ(left.second, 40);
  TotemState& totem = *state->totems.find("red");
  totem.quantity = 3;
  // Last consumed on the 13th with the clock on the 14th: one totem is used up, 3 to 2, and the
  // date moves on to the 14th.
  totem.last_consume_date = DateTimeRecord{2023, 11, 13, 1, 21, 0, 0, false};
  helpers->reset_totems();
  EXPECT_EQ(totem.quantity, 2);
  EXPECT_EQ(totem.last_consume_date->day, 14);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class SavingNoticeTest : public StateTest {};

TEST_F(SavingNoticeTest, ShowsTheTranslatedNotice) {
  auto* notice = services.tree.root()->add_child_new<Saving>();
  EXPECT_EQ(notice->get_node<engine::Label>("text")->text, "Saving...");
}

}  // namespace
}  // namespace game
