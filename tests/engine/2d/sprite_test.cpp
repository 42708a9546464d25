/*
 * Exercises colour swaps, frame animations, particle bursts and sprite trails through the nodes
 * that own them. Apart from the colour swaps, the tests put nodes in a scene tree, advance it in
 * steps of one frame and compare the state with hand-computed times. Where a time scale is set,
 * results are compared by physics step, since one frame then covers several of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/particles2d.h"
#include "engine/2d/sprite_trail2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/scene/node_ref.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

constexpr double kFrame = SceneTree::kPhysicsStep;  // one frame at 60 Hz

TEST(ColorSwap, ParametersAreSetByTheirNamesOnly) {
  struct Case {
    const char* name;
    bool accepted;
  };
  // The number must lie in 1 to 21 and be written plainly: a leading zero, a sign or trailing text
  // makes the name unknown.
  const Case cases[] = {{"from_1", true},  {"to_1", true},    {"from_21", true}, {"to_21", true},
                        {"from_0", false}, {"from_22", false}, {"to_01", false}, {"from_", false},
                        {"to_3x", false},  {"color_1", false}, {"", false},      {"from_-1", false}};
  const Color red{1, 0, 0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sprite2D sprite;
    EXPECT_EQ(sprite.set_shader_param(c.name, red), c.accepted);
    // A refused name must not leave a value behind either.
    EXPECT_EQ(sprite.shader_param(c.name).has_value(), c.accepted);
  }
  Sprite2D sprite;
  sprite.set_shader_param("from_3", red);
  sprite.set_shader_param("to_3", Color{0, 0, 1, 1});
  // Names count from 1 and the array from 0, so from_3 and to_3 fill the two halves of pairs()[2].
  EXPECT_EQ(sprite.color_swap.pairs()[2].from, red);
  EXPECT_EQ(sprite.color_swap.pairs()[2].to, (Color{0, 0, 1, 1}));
  EXPECT_EQ(sprite.color_swap.pairs()[0].from, sprite.color_swap.pairs()[0].to) << "unset pairs change nothing";
}

// Offers a looping "walk" of 4 frames at 10 a second, 0.4 s a round, and a one-off "die" of 3
// frames at 6 a second, 0.5 s in all. The finished counter is connected before any handler a test
// adds.
struct AnimatedFixture : ::testing::Test {
  SceneTree tree;
  std::shared_ptr<SpriteFrames> frames = std::make_shared<SpriteFrames>();
  AnimatedSprite2D* sprite = nullptr;
  int finished = 0;
  void SetUp() override {
    frames->add("walk", {4, 10, true, {}});
    frames->add("die", {3, 6, false, {"die_0.png", "die_1.png", "die_2.png"}});
    sprite = tree.root()->add_child_new<AnimatedSprite2D>("Sprite", frames);
    sprite->animation_finished.connect([this] { ++finished; });
  }
  void run(double seconds) {
    // The small slack keeps rounding in the summed time from adding a frame: 0.25 s must be 15
    // steps, not 16.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) tree.step(kFrame);
  }
};

TEST_F(AnimatedFixture, LoopingAnimationStartsOverAndReportsEachRound) {
  sprite->play("walk");
  run(0.25);
  // 0.25 s at 10 frames a second is 2.5 frames, so frame 2 is showing.
  EXPECT_EQ(sprite->frame(), 2);
  // The total of 0.45 s is 0.05 s into the second round.
  run(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(sprite->frame(), 0);
  EXPECT_TRUE(sprite->is_playing());
  // At double speed 0.2 s counts as 0.4 s, enough to complete the second round.
  sprite->speed_scale = 2;
  run(0.2);
  EXPECT_EQ(finished, 2);
}

TEST_F(AnimatedFixture, OneOffAnimationStopsOnItsLastFrameAndReplays) {
  sprite->play("die");
  EXPECT_EQ(sprite->frame_texture(), "die_0.png");
  run(0.4);
  EXPECT_EQ(sprite->frame(), 2);
  EXPECT_EQ(finished, 0);
  run(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(sprite->is_playing());
  EXPECT_EQ(sprite->frame_texture(), "die_2.png");
  run(1.0);
  EXPECT_EQ(finished, 1);
  // Unlike a running animation, a finished one starts again when the same name is played.
  sprite->play("die");
  EXPECT_EQ(sprite->frame(), 0);
  run(0.6);
  EXPECT_EQ(finished, 2);
}

TEST_F(AnimatedFixture, SwitchingAnimationRewindsAndUndescribedOnesLoopOnOneFrame) {
  sprite->play("walk");
  run(0.15);
  sprite->play("walk");
  EXPECT_EQ(sprite->frame(), 1) << "playing the current animation carries on";
  sprite->play("die");
  EXPECT_EQ(sprite->frame(), 0);
  sprite->play("unknown");
  EXPECT_EQ(sprite->frame_count(), 1);
  EXPECT_EQ(sprite->frame_texture(), "");
  // An undescribed animation loops on its single frame, so it neither moves on nor stops.
  run(2.0);
  EXPECT_EQ(sprite->frame(), 0);
  EXPECT_TRUE(sprite->is_playing());
}

TEST_F(AnimatedFixture, ThePlayingAnimationFollowsItsDescriptionAndTheSpritesFrames) {
  sprite->play("jump");
  EXPECT_EQ(sprite->frame_count(), 1) << "undescribed";
  // No new call to play is needed: the frame count follows the shared description as it changes.
  frames->add("jump", {5, 10, true, {}});
  EXPECT_EQ(sprite->frame_count(), 5) << "described later";
  frames->add("jump", {6, 10, true, {}});
  EXPECT_EQ(sprite->frame_count(), 6) << "described again";
  auto others = std::make_shared<SpriteFrames>();
  others->add("jump", {2, 10, false, {}});
  sprite->set_frames(others);
  EXPECT_EQ(sprite->frame_count(), 2);
  sprite->play("walk");
  EXPECT_EQ(sprite->frame_count(), 1) << "not among the new frames";
}

TEST_F(AnimatedFixture, FinishedHandlerMayFreeTheSprite) {
  // The reference turns false once the node is gone; the raw sprite pointer must not be used after
  // the run.
  NodeRef<AnimatedSprite2D> ref(sprite);
  // The handler runs while the sprite is still emitting, so it queues the deletion instead of
  // deleting at once.
  sprite->animation_finished.connect(sprite, [this] { sprite->queue_free(); });
  sprite->play("die");
  run(1.0);
  EXPECT_FALSE(ref);
  EXPECT_EQ(finished, 1);
}

TEST(AnimatedSprite, APhysicsStepAnimationEndsAtTheSameStepAtEveryTimeScale) {
  std::vector<int> ends;
  for (double scale : {1.0, 2.0, 14.0}) {
    SceneTree tree;
    auto frames = std::make_shared<SpriteFrames>();
    frames->add("die", {3, 6, false, {}});  // half a second: 30 steps
    struct Steps : Node {
      Steps() : Node("Steps") {}
      int count = 0;
      void physics_process(double) override { ++count; }
    };
    // Added before the sprite, so the count already includes the current step when the animation
    // ends.
    auto* steps = tree.root()->add_child_new<Steps>();
    auto* sprite = tree.root()->add_child_new<AnimatedSprite2D>("Sprite", frames);
    // Ties the animation to physics steps; at scale 14 a single frame would otherwise be too
    // coarse to tell step 30 from its neighbours.
    sprite->physics_steps = true;
    sprite->play("die");
    int ended_at = -1;
    sprite->animation_finished.connect([&] { ended_at = steps->count; });
    tree.set_time_scale(scale);
    while (steps->count < 60) tree.step(kFrame);
    ends.push_back(ended_at);
  }
  EXPECT_EQ(ends, (std::vector<int>{30, 30, 30}));
}

TEST(Particles, OneShotBurstEndsAfterItsLifetime) {
  SceneTree tree;
  auto* p = tree.root()->add_child_new<Particles2D>("Sparks");
  p->one_shot = true;
  p->lifetime = 0.5;
  // 29 steps are about 0.483 s, just short of the lifetime; the next one reaches 0.5 s.
  for (int i = 0; i < 29; ++i) tree.step(kFrame);
  EXPECT_TRUE(p->emitting);
  tree.step(kFrame);
  EXPECT_FALSE(p->emitting);
  p->restart();
  EXPECT_TRUE(p->emitting);
}

// A sprite walking 10 px a physics step, its trail noting it every second step.
TEST(SpriteTrail, KeepsTheSameGhostsAtEveryTimeScaleAndDropsThemWhenOff) {
  std::vector<std::deque<Vector2>> runs;
  for (double scale : {1.0, 2.0, 14.0}) {
    SceneTree tree;
    struct Walker : Sprite2D {
      void physics_process(double) override { position.x += 10; }
    };
    auto* sprite = tree.root()->add_child_new<Walker>();
    auto* trail = sprite->add_child_new<SpriteTrail2D>();
    trail->active = true;
    // Of the positions noted at 10, 30, ... 270, only the newest three stay, newest first.
    trail->length = 3;
    tree.set_time_scale(scale);
    // 28, 14 and 2 frames at the three scales all make 28 physics steps.
    for (int frame = 0; frame < 28 / scale; ++frame) tree.step(kFrame);
    // Stored before the trail is switched off, because that empties its own list.
    runs.push_back(trail->ghosts());
    trail->active = false;
    tree.step(kFrame);
    EXPECT_TRUE(trail->ghosts().empty());
  }
  // The trail runs after its parent moved in a step: it sees 10, 20, ... 280 and keeps every second.
  EXPECT_EQ(runs[0], (std::deque<Vector2>{{270, 0}, {250, 0}, {230, 0}}));
  EXPECT_EQ(runs[1], runs[0]);
  EXPECT_EQ(runs[2], runs[0]);
}

}  // namespace
}  // namespace engine
