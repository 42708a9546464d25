/*
 * Drives tweens by stepping a scene tree frame by frame and checks the values they hand to their
 * callbacks at chosen moments. The easing function is checked alone first. The remaining cases
 * share a fixture whose tween is a child of the node it animates, so freeing that node takes the
 * tween along. Tracks are added before time runs, and a counter on the finished signal shows that
 * completion is reported once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"

namespace engine {
namespace {

constexpr double kFrame = SceneTree::kPhysicsStep;  // one frame at 60 Hz

TEST(Easing, CurvesStartAtZeroEndAtOneAndPassTheirKnownMidpoints) {
  struct Case {
    Trans trans;
    Ease ease;
    double at_quarter;
    double at_half;
  };
  // Out and InOut follow from In: Out(t) = 1 - In(1 - t), and InOut(t) = In(2t) / 2 in the first
  // half. Quart Out at a quarter is 1 - 0.75^4 = 0.68359375, and Back InOut there is -0.0876975 /
  // 2 = -0.04384875. Back dips below 0 and rises above 1 on purpose, so its results must not be
  // clamped, only its progress.
  const Case cases[] = {
      {Trans::Linear, Ease::In, 0.25, 0.5},         {Trans::Linear, Ease::InOut, 0.25, 0.5},
      {Trans::Quad, Ease::In, 0.0625, 0.25},        {Trans::Quad, Ease::Out, 0.4375, 0.75},
      {Trans::Quad, Ease::InOut, 0.125, 0.5},       {Trans::Quart, Ease::In, 0.00390625, 0.0625},
      {Trans::Quart, Ease::Out, 0.68359375, 0.9375}, {Trans::Quart, Ease::InOut, 0.03125, 0.5},
      {Trans::Quint, Ease::In, 0.0009765625, 0.03125}, {Trans::Quint, Ease::Out, 0.7626953125, 0.96875},
      {Trans::Quint, Ease::InOut, 0.015625, 0.5},   {Trans::Back, Ease::In, -0.0641365625, -0.0876975},
      {Trans::Back, Ease::Out, 0.8174096875, 1.0876975}, {Trans::Back, Ease::InOut, -0.0438487500, 0.5},
  };
  for (const Case& c : cases) {
    // Folds both enum values into one number so that a failed expectation tells which curve it
    // came from.
    SCOPED_TRACE(static_cast<int>(c.trans) * 10 + static_cast<int>(c.ease));
    EXPECT_DOUBLE_EQ(ease(0, c.trans, c.ease), 0);
    EXPECT_DOUBLE_EQ(ease(1, c.trans, c.ease), 1);
    EXPECT_NEAR(ease(0.25, c.trans, c.ease), c.at_quarter, 1e-9);
    EXPECT_NEAR(ease(0.5, c.trans, c.ease), c.at_half, 1e-9);
    EXPECT_DOUBLE_EQ(ease(2, c.trans, c.ease), 1) << "progress is clamped";
  }
}

struct TweenFixture : ::testing::Test {
  SceneTree tree;
  // Members initialise in declaration order, so the tree must stay above the nodes built inside
  // it.
  Node* target = tree.root()->add_child_new<Node>("Target");
  Tween* tween = target->add_child_new<Tween>();
  int finished = 0;
  void SetUp() override { tween->finished.connect([this] { ++finished; }); }
  void run(double seconds) {
    // Steps whole frames, rounding a part frame up. The small margin absorbs the rounding of the
    // summed frames: 0.25 seconds gives 15 steps, not a stray sixteenth.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) tree.step(kFrame);
  }
};

TEST_F(TweenFixture, EveryEasingEndsExactlyOnItsTarget) {
  const Trans all_trans[] = {Trans::Linear, Trans::Quad, Trans::Quart, Trans::Quint, Trans::Back};
  const Ease all_ease[] = {Ease::In, Ease::Out, Ease::InOut};
  // Sized up front for 5 transitions times 3 eases. The callbacks keep pointers into this vector,
  // so growing it later would leave them dangling.
  std::vector<double> values(15, 0);
  int i = 0;
  tween->set_parallel();
  for (Trans trans : all_trans)
    for (Ease e : all_ease) {
      double* v = &values[i++];
      tween->tween_property(target, [v](double x) { *v = x; }, 10, 250, 0.5, e, trans);
    }
  run(0.25);
  // Index 1 * 3 + 0 is Quad with In. Half the time has passed, so the eased share is 0.5^2 = 0.25
  // and the value 10 + 240 * 0.25 = 70.
  EXPECT_NEAR(values[1 * 3 + 0], 10 + 240 * 0.25, 1e-6) << "quad in is half way through its curve";
  // Runs 0.25 seconds past the end, so the values must hold at exactly 250 and finished must not
  // fire again.
  run(0.5);
  for (double v : values) EXPECT_DOUBLE_EQ(v, 250);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween->is_running());
}

TEST_F(TweenFixture, SequenceWaitsForEachStepAndDelaysShiftATrack) {
  Vector2 pos;
  Color color{0, 0, 0, 1};
  tween->tween_property(target, [&](Vector2 p) { pos = p; }, Vector2{0, 0}, Vector2{100, 50}, 0.5, Ease::In);
  // Starts after the first track's 0.5 seconds plus its own delay, so it moves from 0.75 to 1.25
  // seconds. At 1.0 it is half way, which gives the 0.5 expected below.
  tween->tween_property(target, [&](Color c) { color = c; }, Color{0, 0, 0, 1}, Color{1, 1, 1, 0}, 0.5, Ease::In)
      .set_delay(0.25);
  run(0.5);
  EXPECT_EQ(pos, (Vector2{100, 50}));
  EXPECT_EQ(color, (Color{0, 0, 0, 1})) << "the second track has not started";
  run(0.25);
  EXPECT_EQ(color, (Color{0, 0, 0, 1})) << "still in its delay";
  run(0.25);
  EXPECT_NEAR(color.r, 0.5, 1e-6);
  EXPECT_EQ(finished, 0);
  run(0.25);
  EXPECT_EQ(color, (Color{1, 1, 1, 0}));
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenFixture, ParallelTracksShareAStepUntilChained) {
  double a = 0, b = 0, c = 0;
  tween->set_parallel();
  tween->tween_property(target, [&](double v) { a = v; }, 0, 1, 1.0, Ease::In);
  tween->tween_property(target, [&](double v) { b = v; }, 0, 1, 0.5, Ease::In);
  // The first step lasts as long as its longest track, 1.0 second, although b is done at 0.5. The
  // chained track therefore runs from 1.0 to 1.5.
  tween->chain().tween_property(target, [&](double v) { c = v; }, 0, 1, 0.5, Ease::In);
  run(0.5);
  EXPECT_NEAR(a, 0.5, 1e-6);
  EXPECT_DOUBLE_EQ(b, 1);
  EXPECT_DOUBLE_EQ(c, 0);
  run(0.5);
  EXPECT_DOUBLE_EQ(a, 1);
  EXPECT_NEAR(c, 0, 1e-9) << "the chained track waits for the longest of the step";
  run(0.5);
  EXPECT_DOUBLE_EQ(c, 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenFixture, LongFrameRunsThroughSeveralStepsToTheEnd) {
  double a = 0, b = 0;
  tween->tween_property(target, [&](double v) { a = v; }, 0, 1, 0.2, Ease::In);
  tween->tween_property(target, [&](double v) { b = v; }, 0, 1, 0.2, Ease::In);
  // One frame covers both 0.2 second steps. Time left over from the first must carry into the
  // second, or b would still be short of 1.
  tree.step(1.0);
  EXPECT_DOUBLE_EQ(a, 1);
  EXPECT_DOUBLE_EQ(b, 1);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenFixture, PhysicsStepTweenReachesItsValuesAtTheSameStepsAtEveryTimeScale) {
  std::vector<std::vector<double>> runs;
  for (double scale : {1.0, 2.0, 14.0}) {
    SceneTree local;
    std::vector<double> seen;
    auto* t = local.root()->add_child_new<Tween>("Stepped");
    // A null target is accepted here: the tween then has no node whose life it must follow.
    t->set_physics_steps().tween_property(nullptr, [&](double v) { seen.push_back(v); }, 0, 1, 0.25);
    local.set_time_scale(scale);
    while (seen.empty() || seen.back() < 1) local.step(kFrame);
    runs.push_back(seen);
  }
  ASSERT_EQ(runs[0].size(), 15u) << "one value per physics step of the quarter second";
  EXPECT_EQ(runs[1], runs[0]);
  EXPECT_EQ(runs[2], runs[0]);
}

TEST_F(TweenFixture, TweenDiesWithItsTarget) {
  Node* other = tree.root()->add_child_new<Node>("Other");
  auto* loose = tree.root()->add_child_new<Tween>("Loose");
  int loose_finished = 0;
  loose->finished.connect([&] { ++loose_finished; });
  double v = 0;
  loose->tween_property(other, [&](double x) { v = x; }, 0, 1, 1.0);
  tween->tween_property(target, [&](double x) { v = x; }, 0, 1, 1.0);
  run(0.25);
  // Once the node is freed the raw pointer may not be touched, so this reference is what tells
  // that it is gone.
  NodeRef<Tween> own(tween);
  target->queue_free();
  other->queue_free();
  tree.step(kFrame);
  // Both tweens write to v, so one unchanged value proves that neither wrote again.
  double at_free = v;
  run(1.0);
  EXPECT_FALSE(own) << "a tween under its target goes with it";
  EXPECT_FALSE(loose->is_running()) << "a tween elsewhere stops once its target is gone";
  EXPECT_EQ(loose_finished, 0);
  EXPECT_DOUBLE_EQ(v, at_free);
}

TEST_F(TweenFixture, PausedTreeHoldsTheTween) {
  double v = 0;
  tween->tween_property(target, [&](double x) { v = x; }, 0, 1, 0.5);
  tree.set_paused(true);
  // Twice the tween's length passes while paused, yet v stays at 0 and the full 0.5 seconds are
  // still needed afterwards.
  run(1.0);
  EXPECT_DOUBLE_EQ(v, 0);
  tree.set_paused(false);
  run(0.5);
  EXPECT_DOUBLE_EQ(v, 1);
}

}  // namespace
}  // namespace engine
