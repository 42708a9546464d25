/*
 * Steps a scene tree frame by frame and checks which keys an AnimationPlayer calls, in what order,
 * and when it reports a clip's end. Labelled keys write to a log and finished clips add their
 * names to a second list, so timing shows up as plain sequences. The cases cover single and
 * looping clips, stopping and seeking, switching from inside a key, and autoplay with an owner
 * that is freed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

constexpr double kFrame = SceneTree::kPhysicsStep;  // one frame at 60 Hz

struct AnimationFixture : ::testing::Test {
  SceneTree tree;
  AnimationPlayer* player = tree.root()->add_child_new<AnimationPlayer>();
  std::vector<std::string> log;
  std::vector<std::string> finished;
  void SetUp() override { player->animation_finished.connect([this](std::string n) { finished.push_back(n); }); }
  AnimationKey key(double t, std::string label) {
    return {t, [this, label] { log.push_back(label); }};
  }
  void run(double seconds) {
    // The small margin keeps rounding in the running sum from adding a frame: 0.25 s is 15 frames.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) tree.step(kFrame);
  }
};

TEST_F(AnimationFixture, ClipRunsItsKeysInTimeAndReportsItsEnd) {
  player->add_animation("Gain", 1.0, false, {key(0, "start"), key(0.5, "middle"), key(1.0, "end")});
  player->play("Gain");
  EXPECT_TRUE(player->is_playing());
  run(0.25);
  EXPECT_THAT(log, ElementsAre("start"));
  // The total is now 1.05 s, past the end, yet the position stays at 1.0.
  run(0.8);
  EXPECT_THAT(log, ElementsAre("start", "middle", "end"));
  EXPECT_THAT(finished, ElementsAre("Gain"));
  EXPECT_FALSE(player->is_playing());
  EXPECT_DOUBLE_EQ(player->current_position(), 1.0);
  run(1.0);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AnimationFixture, LoopingClipRepeatsItsKeysAndNeverFinishes) {
  player->add_animation("Idle", 0.5, true, {key(0, "top"), key(0.25, "half")});
  player->play("Idle");
  // 1.6 s is three laps of 0.5 and 0.1 more, hence a fourth top and a position of 0.1.
  run(1.6);
  EXPECT_THAT(log, ElementsAre("top", "half", "top", "half", "top", "half", "top"));
  EXPECT_TRUE(finished.empty());
  EXPECT_NEAR(player->current_position(), 0.1, 1e-6);
}

TEST_F(AnimationFixture, PlayStopSeekAndUpdates) {
  std::vector<double> updates;
  Animation clip;
  clip.length = 1.0;
  clip.on_update = [&](double t) { updates.push_back(t); };
  clip.keys = {key(0.2, "k")};
  player->add_animation("Move", std::move(clip));
  player->play("Nope");
  EXPECT_FALSE(player->is_playing()) << "unknown names are ignored";

  player->play("Move");
  run(0.5);
  player->play("Move");  // already playing: carries on
  EXPECT_NEAR(player->current_position(), 0.5, 1e-6);
  // By now the key at 0.2 has run once; going to 0.9 calls on_update at once but not that key
  // again.
  player->seek(0.9);
  EXPECT_DOUBLE_EQ(updates.back(), 0.9);
  run(0.2);
  EXPECT_THAT(finished, ElementsAre("Move"));
  EXPECT_THAT(log, ElementsAre("k")) << "keys passed over by a seek are not called";

  player->play("Move");  // a finished clip starts over
  run(0.1);
  // Stopping rewinds to 0 and reports no end, so finished keeps its one entry.
  player->stop();
  EXPECT_FALSE(player->is_playing());
  EXPECT_DOUBLE_EQ(player->current_position(), 0);
  run(1.0);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AnimationFixture, KeyThatSwitchesClipsStopsTheOldOne) {
  // All three keys are due at 0.1 and run in list order. The second one switches clips, so a2 is
  // dropped and A never reports its end.
  player->add_animation("A", 1.0, false, {key(0.1, "a1"), {0.1, [this] { player->play("B"); }}, key(0.1, "a2")});
  player->add_animation("B", 0.5, false, {key(0, "b0")});
  player->play("A");
  run(0.2);
  EXPECT_THAT(log, ElementsAre("a1", "b0"));
  EXPECT_EQ(player->current_animation(), "B");
  run(0.5);
  EXPECT_THAT(finished, ElementsAre("B"));
}

TEST_F(AnimationFixture, AutoplayStartsWhenAddedAndFinishedMayFreeTheOwner) {
  auto popup = std::make_unique<Node>("Popup");
  auto* own = popup->add_child_new<AnimationPlayer>();
  own->add_animation("Spend", 0.3, false);
  own->set_autoplay("Spend");
  NodeRef<Node> ref(popup.get());
  Node* raw = popup.get();
  // The popup owns the player that is emitting, so the callback queues the free rather than
  // deleting inside the signal.
  own->animation_finished.connect(raw, [raw](std::string) { raw->queue_free(); });
  tree.root()->add_child(std::move(popup));
  EXPECT_TRUE(own->is_playing());
  run(0.5);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine
