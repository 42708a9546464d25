/*
 * Checks how areas find, report and end their overlaps, one physics step at a time. The usual
 * pattern is to place areas, step once to settle the starting overlaps, change something, step
 * again and compare the signals or the overlap lists. The fixture writes signals to a shared event
 * log in the order they fire, so many tests pin the order as well as the content. Tests that run a
 * table of cases build a new tree for each, so no overlap carries over from one case to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/2d/area2d.h"
#include "engine/2d/collision_shape2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = SceneTree::kPhysicsStep;  // one frame at 60 Hz

// A circle of radius 10 or a box of 20 x 20, at `at`.
Area2D* test_shape(SceneTree& tree, bool is_circle, Vector2 at) {
  // The position is set after the area joins the tree but before any step, so the first check
  // already finds it in place and sees no movement.
  auto* a = tree.root()->add_child_new<Area2D>();
  a->position = at;
  a->add_child(is_circle ? CollisionShape2D::circle(10) : CollisionShape2D::rectangle({20, 20}));
  return a;
}

struct AreaFixture : ::testing::Test {
  std::vector<std::string> events;  // outlives the tree, whose teardown reports exits
  SceneTree tree;

  Area2D* circle(const char* name, Vector2 at, double radius) {
    auto* a = tree.root()->add_child_new<Area2D>(name);
    a->position = at;
    a->add_child(CollisionShape2D::circle(radius));
    watch(a);
    return a;
  }
  Area2D* box(const char* name, Vector2 at, Vector2 size) {
    auto* a = tree.root()->add_child_new<Area2D>(name);
    a->position = at;
    a->add_child(CollisionShape2D::rectangle(size));
    watch(a);
    return a;
  }
  // Logs the reporting area first, then + or - and the other area. A pair that sees each other
  // both ways therefore gives two entries, such as "Tower+First" and "First+Tower". Tests that add
  // handlers of their own do so after this one is connected.
  void watch(Area2D* a) {
    a->area_entered.connect([this, a](Area2D* o) { events.push_back(a->name() + "+" + o->name()); });
    a->area_exited.connect([this, a](Area2D* o) { events.push_back(a->name() + "-" + o->name()); });
  }
};

// The distances sit just inside or outside touching. A circle at 0 reaches x = 10 and a box at 19
// starts at x = 9, so they overlap. With the box at (18, 18) its nearest corner is (8, 8), about
// 11.3 from the circle's centre: apart, although their bounding squares overlap.
TEST_F(AreaFixture, ShapePairsOverlapOrNot) {
  struct Case {
    const char* name;
    bool a_circle;
    Vector2 a_at;
    bool b_circle;
    Vector2 b_at;
    bool overlap;
  };
  // Circles of radius 10, boxes of 20 x 20.
  const Case cases[] = {
      {"circles near", true, {0, 0}, true, {19, 0}, true},
      {"circles apart", true, {0, 0}, true, {21, 0}, false},
      {"circle by box side", true, {0, 0}, false, {19, 0}, true},
      {"circle off box corner", true, {0, 0}, false, {18, 18}, false},
      {"boxes near", false, {0, 0}, false, {19, 19}, true},
      {"boxes apart", false, {0, 0}, false, {0, 21}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTree tree;
    Area2D* a = test_shape(tree, c.a_circle, c.a_at);
    Area2D* b = test_shape(tree, c.b_circle, c.b_at);
    tree.step(kFrame);
    EXPECT_EQ(a->overlaps_area(b), c.overlap);
    EXPECT_EQ(b->overlaps_area(a), c.overlap);
  }
}

// One area jumps from `from` to `to` within a single physics step past the other, standing at the
// origin: whether they met on the way, and, when they did, that the overlap lasts that step only.
TEST(AreaSweep, ShapesThatCrossInOneStepMeetOnTheWay) {
  struct Case {
    const char* name;
    bool mover_circle;
    bool standing_circle;
    Vector2 from, to;
    bool meet;
  };
  // Circles of radius 10, boxes of 20 x 20.
  const Case cases[] = {
      {"circle through circle", true, true, {-300, 5}, {300, 5}, true},
      {"circle past circle", true, true, {-300, 21}, {300, 21}, false},
      {"circle through box", true, false, {0, -300}, {0, 300}, true},
      {"circle past box corner", true, false, {-300, -260}, {300, 340}, false},  // 14 px off the corner
      {"circle by box corner", true, false, {-300, -270}, {300, 330}, true},    // 7 px off it
      {"box through circle", false, true, {300, -300}, {-300, 300}, true},
      {"box through box", false, false, {-300, 19}, {300, 19}, true},
      {"box past box", false, false, {-300, 21}, {300, 21}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTree tree;
    Area2D* mover = test_shape(tree, c.mover_circle, c.from);
    Area2D* standing = test_shape(tree, c.standing_circle, {0, 0});
    int entered = 0;
    standing->area_entered.connect([&](Area2D*) { ++entered; });
    // Settles both areas where they start, so that the next step measures the jump from there and
    // not from some earlier place.
    tree.step(kFrame);
    mover->position = c.to;
    tree.step(kFrame);
    EXPECT_EQ(entered, c.meet ? 1 : 0);
    // True for a meeting on the way even though the step ends with the shapes hundreds of pixels
    // apart; the further step below is what ends it.
    EXPECT_EQ(standing->overlaps_area(mover), c.meet);
    tree.step(kFrame);
    EXPECT_FALSE(standing->overlaps_area(mover)) << "apart where the step left them";
  }
}

// Two overlapping areas, one of which jumps clear within a single physics step, passing the other or
// not: their overlap ends in that step, although their paths crossed during it.
TEST(AreaSweep, OverlappingShapesThatJumpApartPartInThatStep) {
  struct Case {
    const char* name;
    Vector2 to;
  };
  // The second case passes right over the standing circle. A pair that already overlaps is judged
  // by where the step leaves it, so the crossing must not keep the overlap for another step.
  const Case cases[] = {{"away", {300, 0}}, {"through to the far side", {-300, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTree tree;
    Area2D* mover = test_shape(tree, true, {5, 0});
    Area2D* standing = test_shape(tree, true, {0, 0});
    int exited = 0;
    standing->area_exited.connect([&](Area2D*) { ++exited; });
    tree.step(kFrame);
    ASSERT_TRUE(standing->overlaps_area(mover));
    mover->position = c.to;
    tree.step(kFrame);
    EXPECT_EQ(exited, 1);
    EXPECT_FALSE(standing->overlaps_area(mover));
    EXPECT_FALSE(mover->overlaps_area(standing));
  }
}

TEST_F(AreaFixture, EntersAndExitsFollowMovementInJoiningOrder) {
  Area2D* tower = circle("Tower", {0, 0}, 50);
  Area2D* first = circle("First", {200, 0}, 5);
  Area2D* second = circle("Second", {300, 0}, 5);
  tree.step(kFrame);
  EXPECT_THAT(events, IsEmpty());

  // Second is moved before First, yet the events below list First before Second: the order comes
  // from joining the tree, not from who moved first. The two small circles are 5 apart with radii
  // adding up to 10, so they meet each other as well as the tower.
  second->position = {10, 0};
  first->position = {15, 0};
  tree.step(kFrame);
  EXPECT_THAT(events, ElementsAre("Tower+First", "Tower+Second", "First+Tower", "First+Second", "Second+Tower",
                                  "Second+First"));
  EXPECT_THAT(tower->get_overlapping_areas(), ElementsAre(first, second));

  events.clear();
  first->position = {500, 0};
  tree.step(kFrame);
  // A further step with nothing moved: the exits must not be reported again.
  tree.step(kFrame);
  EXPECT_THAT(events, ElementsAre("Tower-First", "First-Tower", "First-Second", "Second-First"));
  EXPECT_THAT(tower->get_overlapping_areas(), ElementsAre(second));
}

TEST_F(AreaFixture, ChecksRunAfterEveryPhysicsStepNotOncePerFrame) {
  Area2D* gate = box("Gate", {100, 0}, {10, 100});
  Area2D* runner = circle("Runner", {0, 0}, 2);
  gate->monitorable = false;  // only the gate reports
  runner->monitoring = false;
  // Moves the runner from inside the physics step, so each of the steps within one frame has its
  // own position to check.
  struct Mover : Node {
    Area2D* target;
    explicit Mover(Area2D* t) : Node("Mover"), target(t) {}
    void physics_process(double) override { target->position.x += 25; }
  };
  tree.root()->add_child_new<Mover>(runner);
  tree.set_time_scale(14);
  // The runner is at x = 75 after step 3, 100 after step 4 and 125 after step 5, while the gate
  // spans 95 to 105. Hearing both the entry and the exit from this one call takes more than one
  // check within the frame.
  tree.step(kFrame);  // 14 steps of 25 px: inside the gate after step 4 only
  EXPECT_THAT(events, ElementsAre("Gate+Runner", "Gate-Runner")) << "no tunnelling at high speed";
}

TEST_F(AreaFixture, LayerAndMaskDecideWhoSeesWhom) {
  struct Case {
    std::uint32_t a_layer, a_mask, b_layer, b_mask;
    bool a_sees_b, b_sees_a;
  };
  // An area sees another when its mask shares a bit with the other's layer, and each direction is
  // decided alone. In the third case B's mask 4 meets A's layer 4, while A's mask 0 meets nothing,
  // so B sees A but not the reverse.
  const Case cases[] = {
      {1, 1, 1, 1, true, true}, {1, 2, 2, 0, true, false}, {4, 0, 1, 4, false, true}, {1, 2, 4, 8, false, false},
  };
  for (const Case& c : cases) {
    SceneTree tree;
    auto* a = tree.root()->add_child_new<Area2D>("A");
    auto* b = tree.root()->add_child_new<Area2D>("B");
    a->add_child(CollisionShape2D::circle(5));
    b->add_child(CollisionShape2D::circle(5));
    a->collision_layer = c.a_layer, a->collision_mask = c.a_mask;
    b->collision_layer = c.b_layer, b->collision_mask = c.b_mask;
    tree.step(kFrame);
    EXPECT_EQ(a->overlaps_area(b), c.a_sees_b);
    EXPECT_EQ(b->overlaps_area(a), c.b_sees_a);
  }
}

TEST_F(AreaFixture, LayerChangeAndMonitoringOffEndOverlaps) {
  Area2D* a = circle("A", {0, 0}, 10);
  Area2D* b = circle("B", {5, 0}, 10);
  tree.step(kFrame);
  events.clear();
  // B leaves the layers A looks at, but A's layer and B's mask are unchanged, so B goes on seeing
  // A and just one exit is heard.
  b->collision_layer = 2;
  tree.step(kFrame);
  EXPECT_THAT(events, ElementsAre("A-B"));
  events.clear();
  b->collision_layer = 1;
  // Two changes land in one step: B is back on a layer A sees, while A can no longer be seen by B.
  // The areas have not moved, so each event comes from the flags alone.
  a->monitorable = false;
  tree.step(kFrame);
  EXPECT_THAT(events, ElementsAre("A+B", "B-A"));
  events.clear();
  a->monitoring = false;
  tree.step(kFrame);
  EXPECT_THAT(events, ElementsAre("A-B"));
}

TEST_F(AreaFixture, FreeingAnAreaEndsItsOverlapsAtOnceInOrder) {
  Area2D* a = circle("A", {0, 0}, 10);
  Area2D* b = circle("B", {5, 0}, 10);
  circle("C", {-5, 0}, 10);
  tree.step(kFrame);
  events.clear();
  b->queue_free();
  tree.step(kFrame);
  // Those that were overlapping B report first, in joining order, then B reports its own overlaps
  // in the order they began. A and C still overlap each other, which leaves A with one entry.
  EXPECT_THAT(events, ElementsAre("A-B", "C-B", "B-A", "B-C"));
  EXPECT_EQ(a->get_overlapping_areas().size(), 1u);
}

TEST_F(AreaFixture, HandlerFreeingOrRemovingAreasMidCheckIsSafe) {
  Area2D* bullet = circle("Bullet", {0, 0}, 3);
  Area2D* creep = circle("Creep", {0, 0}, 10);
  Area2D* other = circle("Other", {2, 0}, 10);
  // Holds the removed area so that it outlives its removal and its emptied overlap list can be
  // read at the end.
  std::unique_ptr<Node> removed;
  bullet->area_entered.connect(bullet, [&](Area2D*) {
    bullet->queue_free();
    removed = tree.root()->remove_child(other);
  });
  tree.step(kFrame);
  tree.step(kFrame);
  EXPECT_THAT(creep->get_overlapping_areas(), IsEmpty());
  EXPECT_THAT(events, ElementsAre("Bullet+Creep", "Bullet-Creep"))
      << "the creep never hears of the bullet queued mid-check, nor anyone of the area removed mid-check";
  EXPECT_EQ(static_cast<Area2D*>(removed.get())->get_overlapping_areas().size(), 0u);
}

TEST_F(AreaFixture, AreaTakenOutAndPutBackMidCheckKeepsTheCheckEntries) {
  Area2D* a = circle("A", {0, 0}, 10);
  circle("B", {5, 0}, 10);
  Area2D* c = circle("C", {-5, 0}, 10);
  bool moved = false;
  a->area_entered.connect(a, [&](Area2D*) {
    // The handler runs again for A's second entry; the flag keeps the removal and return to a
    // single time.
    if (moved) return;
    moved = true;
    tree.root()->add_child(tree.root()->remove_child(c));
  });
  tree.step(kFrame);
  // C is back in the tree before the check goes on, so its entries are still told both ways and no
  // exit appears.
  EXPECT_THAT(events, ElementsAre("A+B", "A+C", "B+A", "B+C", "C+A", "C+B"));
  // C was the last child and is put back last, so child 1 is still B.
  EXPECT_THAT(c->get_overlapping_areas(), ElementsAre(a, tree.root()->get_child(1)));
}

TEST_F(AreaFixture, ShapesFollowParentTransformAndDisabledShapesCountForNothing) {
  auto* holder = tree.root()->add_child_new<Node2D>("Holder");
  holder->position = {100, 100};
  holder->scale = {2, 2};
  auto* inner = holder->add_child_new<Area2D>("Inner");
  inner->position = {10, 0};  // lands at (120, 100) with radius 10
  inner->add_child(CollisionShape2D::circle(5));
  // The centres are 15 apart and the radii 10 and 6 add up to 16, so they touch only if the
  // parent's scale reaches the shape: with an unscaled radius of 5 the sum would be 11.
  Area2D* probe = circle("Probe", {135, 100}, 6);
  tree.step(kFrame);
  EXPECT_TRUE(probe->overlaps_area(inner));
  static_cast<CollisionShape2D*>(inner->get_child(0))->disabled = true;
  tree.step(kFrame);
  EXPECT_FALSE(probe->overlaps_area(inner));
}

}  // namespace
}  // namespace engine
