/*
 * Moves a follower along a polyline and reads back its position, rotation, offset, progress ratio
 * and end flag. The fixture hangs the path under the tree's root and the follower under the path.
 * The tests then set an offset or ratio and check the result at once, without stepping the tree.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/2d/path2d.h"
#include "engine/2d/path_follow2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

// An L: 300 px right, then 100 px down, with a repeated corner point.
struct PathFixture : ::testing::Test {
  // Declared first because the two pointers below are initialised through it, in declaration
  // order.
  SceneTree tree;
  Path2D* path = tree.root()->add_child_new<Path2D>(
      "Path", std::vector<Vector2>{{0, 0}, {300, 0}, {300, 0}, {300, 100}});
  PathFollow2D* follow = path->add_child_new<PathFollow2D>("Follow");
};

TEST_F(PathFixture, OffsetPlacesAndTurnsTheFollowerAndClampsAtBothEnds) {
  struct Case {
    double offset;
    double expected_offset;
    Vector2 position;
    double rotation;
    double ratio;
  };
  const double down = std::numbers::pi / 2;
  // The length is 300 + 0 + 100 = 400, so offset 150 gives ratio 0.375. Offset 300 sits on the
  // corner and already faces down: the zero-length piece there gives no direction of its own.
  const Case cases[] = {
      {0, 0, {0, 0}, 0, 0},           {150, 150, {150, 0}, 0, 0.375},   {300, 300, {300, 0}, down, 0.75},
      {350, 350, {300, 50}, down, 0.875}, {400, 400, {300, 100}, down, 1}, {1e6, 400, {300, 100}, down, 1},
      {-20, 0, {0, 0}, 0, 0},
  };
  EXPECT_DOUBLE_EQ(path->length(), 400);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    follow->set_offset(c.offset);
    EXPECT_DOUBLE_EQ(follow->offset(), c.expected_offset);
    EXPECT_NEAR(follow->position.x, c.position.x, 1e-9);
    EXPECT_NEAR(follow->position.y, c.position.y, 1e-9);
    EXPECT_NEAR(follow->rotation, c.rotation, 1e-9);
    EXPECT_DOUBLE_EQ(follow->progress_ratio(), c.ratio);
    EXPECT_EQ(follow->at_end(), c.ratio == 1);
  }
}

TEST_F(PathFixture, FollowerWalkingPastTheEndStopsThereWithoutLooping) {
  int steps_to_end = 0;
  // The cap of 100 keeps a follower that never arrives from hanging the test.
  while (!follow->at_end() && steps_to_end < 100) {
    follow->set_offset(follow->offset() + 30);
    ++steps_to_end;
  }
  // Thirteen steps reach 390; the fourteenth asks for 420 and is held at 400.
  EXPECT_EQ(steps_to_end, 14);
  follow->set_offset(follow->offset() + 30);
  EXPECT_EQ(follow->position, (Vector2{300, 100}));
  follow->set_progress_ratio(0.5);
  EXPECT_EQ(follow->position, (Vector2{200, 0}));
}

TEST_F(PathFixture, LoopingFollowerWrapsAroundInBothDirections) {
  follow->loop = true;
  struct Case {
    double offset;
    double expected;
  };
  // 1250 is three rounds of 400 plus 50, and -50 becomes 350. The full length wraps to 0, so a
  // looping follower is never at its end.
  const Case cases[] = {{400, 0}, {450, 50}, {1250, 50}, {-50, 350}, {399, 399}};
  for (const Case& c : cases) {
    follow->set_offset(c.offset);
    EXPECT_NEAR(follow->offset(), c.expected, 1e-9) << c.offset;
    EXPECT_FALSE(follow->at_end());
  }
}

TEST_F(PathFixture, OffsetSetBeforeJoiningAPathAppliesOnceOnIt) {
  auto loose = std::make_unique<PathFollow2D>("Loose");
  loose->rotates = false;
  // With no path yet there is no length to clamp to; 320 later lands 20 px down the second leg.
  loose->set_offset(320);
  PathFollow2D* placed = path->add_child(std::move(loose));
  EXPECT_EQ(placed->position, (Vector2{300, 20}));
  EXPECT_DOUBLE_EQ(placed->rotation, 0);

  path->set_points({{0, 0}, {0, 100}});
  EXPECT_DOUBLE_EQ(placed->offset(), 100) << "a shorter path pulls its followers to its end";
  EXPECT_EQ(placed->position, (Vector2{0, 100}));
}

TEST(PathShapes, DegeneratePathsAreHarmless) {
  SceneTree tree;
  // No points, one point, and two equal points all give length 0: the ratio stays 0, yet the
  // follower counts as arrived.
  for (const auto& points : {std::vector<Vector2>{}, std::vector<Vector2>{{5, 5}}, std::vector<Vector2>{{1, 1}, {1, 1}}}) {
    auto* p = tree.root()->add_child_new<Path2D>("P", points);
    auto* f = p->add_child_new<PathFollow2D>();
    f->set_offset(10);
    EXPECT_DOUBLE_EQ(f->offset(), 0);
    EXPECT_DOUBLE_EQ(f->progress_ratio(), 0);
    EXPECT_TRUE(f->at_end());
    EXPECT_EQ(f->position, points.empty() ? Vector2{} : points.front());
  }
}

}  // namespace
}  // namespace engine
