/*
 * Drives a SceneTree by hand, one step() call per simulated frame, and checks how that call spends
 * the time it is given. Probes and Timers sit under the root, with lambdas that count, log or
 * change the tree from inside a hook. Time scale is applied to the frame time first, and the
 * result feeds both the fixed physics steps and the single process call. Timers, tree timers,
 * pausing and input are then checked against that same frame. Logs are cleared between phases, so
 * every expectation covers just the steps since the last clear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "probe.h"

namespace engine {
namespace {

using testing::HookLog;
using testing::Probe;
using ::testing::ElementsAre;

// As long as one physics step, so at scale 1 each step(kFrame) should run exactly one physics
// pass.
constexpr double kFrame = SceneTree::kPhysicsStep;  // one frame at 60 Hz

TEST(FrameStep, TimeScaleChangesHowManyPhysicsStepsRunNotTheirLength) {
  // The expected steps are scale * frame * frames * 60: at scale 14, 60 frames cover 14 s of game
  // time, so 840 steps. Frames of 1/120 s must carry their remainder over, or 120 of them would
  // give no step at all instead of 60.
  struct Case {
    double scale;
    double frame;
    int frames;
    int expected_steps;
  };
  const Case cases[] = {
      {1, kFrame, 60, 60},     {2, kFrame, 60, 120},    {14, kFrame, 1, 14},  {14, kFrame, 60, 840},
      {1, 1.0 / 120, 120, 60},  // frames shorter than a step
      {0.5, kFrame, 60, 30},   {0, kFrame, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    SceneTree tree;
    Probe* p = tree.root()->add_child_new<Probe>("P", nullptr);
    std::vector<double> deltas;
    p->on_physics = [&](double d) { deltas.push_back(d); };
    tree.set_time_scale(c.scale);
    for (int i = 0; i < c.frames; ++i) tree.step(c.frame);
    EXPECT_EQ(p->physics_calls, c.expected_steps);
    // Only the number of steps may vary with the scale. A longer delta at scale 14 would change
    // the simulation's results.
    for (double d : deltas) ASSERT_DOUBLE_EQ(d, SceneTree::kPhysicsStep);
    EXPECT_NEAR(p->process_time, c.frame * c.frames * c.scale, 1e-9) << "process gets the scaled delta";
    EXPECT_NEAR(tree.game_time(), c.frame * c.frames * c.scale, 1e-9);
    // Real time leaves the scale out: 60 frames at scale 14 give 14 s of game time but 1 s of real
    // time, and at scale 0 it still advances.
    EXPECT_NEAR(tree.real_time(), c.frame * c.frames, 1e-9);
  }
}

TEST(FrameStep, StallIsCappedAndItsBacklogDropped) {
  SceneTree tree;
  Probe* p = tree.root()->add_child_new<Probe>("P", nullptr);
  tree.set_time_scale(14);
  tree.step(2.0);  // a two-second stall would ask for 1680 steps
  EXPECT_EQ(tree.physics_steps_last_frame(), SceneTree::kDefaultMaxPhysicsSteps);
  // One normal frame at scale 14 asks for 14 steps. A larger number here would mean that time left
  // over from the stall had been kept.
  tree.step(kFrame);
  EXPECT_EQ(tree.physics_steps_last_frame(), 14) << "no catching up after the cap";

  // The cap also binds below normal demand: the frame wants 14 steps and gets 10.
  tree.set_max_physics_steps(10);
  tree.step(kFrame);
  EXPECT_EQ(tree.physics_steps_last_frame(), 10);
  // Sums the three frames, which ties the reported step counts to the hook calls the node really
  // received.
  EXPECT_EQ(p->physics_calls, SceneTree::kDefaultMaxPhysicsSteps + 14 + 10);
}

TEST(FrameStep, BrokenFrameTimesCountAsNothing) {
  SceneTree tree;
  Probe* p = tree.root()->add_child_new<Probe>("P", nullptr);
  // A negative, NaN or infinite frame adds no time and runs no physics, yet it still counts as a
  // frame, hence the frame count of 3 below. A NaN that reached the clock would stay in every
  // later sum.
  for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) tree.step(bad);
  EXPECT_EQ(p->physics_calls, 0);
  EXPECT_EQ(p->process_time, 0);
  EXPECT_EQ(tree.game_time(), 0);
  EXPECT_EQ(tree.frame_count(), 3u);
  // The scaled delta is enormous but still finite, so this goes past the check for broken frame
  // times and has to be stopped by the step cap.
  tree.set_time_scale(1e300);
  tree.step(kFrame);
  EXPECT_EQ(tree.physics_steps_last_frame(), SceneTree::kDefaultMaxPhysicsSteps);
}

TEST(FrameStep, PhysicsStepDoneFollowsEachStepsPhysicsHooks) {
  HookLog order;
  SceneTree tree;
  Probe* p = tree.root()->add_child_new<Probe>("P", nullptr);
  p->on_physics = [&](double) { order.push_back("physics"); };
  p->on_process = [&](double) { order.push_back("process"); };
  tree.physics_step_done.connect([&] { order.push_back("done"); });
  tree.process_frame.connect([&] { order.push_back("frame"); });
  // Two physics steps in one frame show which entries repeat: the physics and done pair comes
  // twice, while the frame signal and the process hook come once, after both steps.
  tree.set_time_scale(2);
  tree.step(kFrame);
  EXPECT_THAT(order, ElementsAre("physics", "done", "physics", "done", "frame", "process"));
}

TEST(FrameStep, TimersRunOnGameTimeOrRealTimeAtTimeScale14) {
  SceneTree tree;
  tree.set_time_scale(14);
  auto* game_timer = tree.root()->add_child_new<Timer>("Game", 1.0, true);
  auto* real_timer = tree.root()->add_child_new<Timer>("Real", 1.0, true);
  // This timer ignores the scale and needs 60 frames for its second, where the game timer needs 5.
  real_timer->set_real_time(true);
  game_timer->start();
  real_timer->start();
  // -1 marks a handler that never ran, as frame numbers start at 1.
  int game_fired = -1, real_fired = -1, tree_game = -1, tree_real = -1;
  // Captured by reference, so a handler records the number of the frame being stepped when it
  // fires. It must be declared before the handlers and be the loop's own counter.
  int frame = 0;
  game_timer->timeout.connect([&] { game_fired = frame; });
  real_timer->timeout.connect([&] { real_fired = frame; });
  tree.create_timer(1.0).timeout.connect([&] { tree_game = frame; });
  tree.create_timer(1.0, {.real_time = true}).timeout.connect([&] { tree_real = frame; });
  for (frame = 1; frame <= 61; ++frame) tree.step(kFrame);
  // 1 s of game time passes in 60/14 = 4.3 frames.
  EXPECT_EQ(game_fired, 5);
  EXPECT_EQ(tree_game, 5);
  EXPECT_EQ(real_fired, 60);
  EXPECT_EQ(tree_real, 60);
  EXPECT_TRUE(game_timer->is_stopped());
}

TEST(FrameStep, RepeatingTimerFiresOncePerPeriodEvenWithinOneFrame) {
  SceneTree tree;
  tree.set_time_scale(14);
  // The third argument false makes the timer repeat, and the fourth starts it without a call to
  // start(). A period is 6 steps and a frame has 14, so one frame holds two or three firings. Over
  // 14 s that makes 140, which holds only if the remainder carries over between periods.
  auto* t = tree.root()->add_child_new<Timer>("T", 0.1, false, true);
  int fired = 0;
  t->timeout.connect([&] { ++fired; });
  for (int i = 0; i < 60; ++i) tree.step(kFrame);  // 14 s of game time
  EXPECT_EQ(fired, 140);
  EXPECT_FALSE(t->is_stopped());
}

TEST(FrameStep, TimerHandlersMayStopRestartOrFreeTheTimer) {
  SceneTree tree;
  // A wait of 0.01 s is shorter than one step of about 0.0167 s, so all three timers fire in the
  // first step.
  auto* stopper = tree.root()->add_child_new<Timer>("Stop", 0.01, false, true);
  auto* restarter = tree.root()->add_child_new<Timer>("Restart", 0.01, false, true);
  auto* freer = tree.root()->add_child_new<Timer>("Free", 0.01, false, true);
  int stops = 0, restarts = 0, frees = 0;
  stopper->timeout.connect([&] { ++stops, stopper->stop(); });
  // Restarting from the handler must give the full 0.5 s. The rest of the current step is not
  // taken off, as the time_left check shows.
  restarter->timeout.connect([&] { ++restarts, restarter->start(0.5); });
  // The returned pointer is dropped, so the timer is destroyed while its own timeout signal is
  // still being emitted.
  freer->timeout.connect([&] { ++frees, tree.root()->remove_child(freer); });
  tree.step(kFrame);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(restarts, 1);
  EXPECT_NEAR(restarter->time_left(), 0.5, 1e-9);
  EXPECT_EQ(frees, 1);
  // Six more steps would fire a 0.01 s repeating timer many times, but one is stopped, one has 0.4
  // s to go and one is gone, so the total stays at 3.
  tree.step(0.1);
  EXPECT_EQ(stops + restarts + frees, 3);
}

TEST(FrameStep, TimersRunInTheOrderTheyJoinedTheTree) {
  // Each timer lasts one step, so a timer started before its turn in a step's pass fires in it.
  struct Case {
    const char* name;
    bool first_starts_second;  // else the second starts the first
    std::vector<std::string> after_one_step, after_two_steps;
  };
  const Case cases[] = {
      {"a later timer started by an earlier one fires in the same pass", true, {"First", "Second"}, {"First", "Second"}},
      {"an earlier timer started by a later one waits for the next pass", false, {"Second"}, {"Second", "First"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTree tree;
    HookLog fired;
    // One-shot timers, so each start gives at most one firing and the log shows exactly which pass
    // it fell in.
    auto* first = tree.root()->add_child_new<Timer>("First", kFrame, true);
    auto* second = tree.root()->add_child_new<Timer>("Second", kFrame, true);
    first->timeout.connect([&] {
      fired.push_back("First");
      // Second's turn is still to come in this pass, so it uses up its one step at once. In the
      // other case First's turn has already gone by, and it fires a step later.
      if (c.first_starts_second) second->start();
    });
    second->timeout.connect([&] {
      fired.push_back("Second");
      if (!c.first_starts_second) first->start();
    });
    (c.first_starts_second ? first : second)->start();
    tree.step(kFrame);
    EXPECT_EQ(fired, c.after_one_step);
    tree.step(kFrame);
    EXPECT_EQ(fired, c.after_two_steps);
  }
}

TEST(FrameStep, TimerKeepsItsPlaceWhenPutBackBeforeAPassAndGoesLastWhenOutDuringOne) {
  SceneTree tree;
  HookLog fired;
  Timer* timers[2];
  for (int i = 0; i < 2; ++i) {
    timers[i] = tree.root()->add_child_new<Timer>(i == 0 ? "First" : "Second", kFrame, true);
    // The index is captured by value because the loop variable is gone by the time the timer
    // fires.
    timers[i]->timeout.connect([&fired, i] { fired.push_back(i == 0 ? "First" : "Second"); });
  }
  const auto start_both_and_step = [&] {
    fired.clear();
    for (Timer* t : timers) t->start();
    tree.step(kFrame);
    return fired;
  };
  // This puts First behind Second among the root's children, yet it still fires first: the order
  // comes from joining the timer pass, not from the place in the tree.
  tree.root()->add_child(tree.root()->remove_child(timers[0]));  // out and back before any pass
  EXPECT_EQ(start_both_and_step(), (HookLog{"First", "Second"}));

  std::unique_ptr<Node> out = tree.root()->remove_child(timers[0]);
  // A pass that runs while the timer is out costs it its place, so it comes back behind Second.
  tree.step(kFrame);
  tree.root()->add_child(std::move(out));
  EXPECT_EQ(start_both_and_step(), (HookLog{"Second", "First"}));
}

TEST(FrameStep, HooksRunInTreeOrderWhereverTheNodesMoveAmongNodesWithoutHooks) {
  SceneTree tree;
  HookLog order;
  // Builds a Probe that logs both hooks under its name. The name pointer is kept in the lambdas,
  // so callers must pass string literals or other text that outlives the node.
  const auto probe = [&](Node& parent, const char* name) {
    Probe* p = parent.add_child_new<Probe>(name, nullptr);
    p->on_physics = [&order, name](double) { order.push_back(std::string("physics ") + name); };
    p->on_process = [&order, name](double) { order.push_back(std::string("process ") + name); };
    return p;
  };
  const auto step = [&] {
    order.clear();
    tree.step(kFrame);
    return order;
  };
  Node* holder = tree.root()->add_child_new<Node>("Holder");
  Node* inner = holder->add_child_new<Node>("Inner");
  Probe* deep = probe(*inner, "Deep");
  Probe* last = probe(*tree.root(), "Last");
  EXPECT_EQ(step(), (HookLog{"physics Deep", "physics Last", "process Deep", "process Last"}));
  step();  // the plain nodes have shown they have no hooks

  // A hooked node added below plain nodes after those passes must still be found, and in its tree
  // place before Last.
  probe(*inner, "Later");
  EXPECT_EQ(step(), (HookLog{"physics Deep", "physics Later", "physics Last", "process Deep", "process Later",
                             "process Last"}));
  // Moves the whole branch below a node that has hooks. A parent runs before its children, so Last
  // now comes first.
  last->add_child(holder->remove_child(inner));
  EXPECT_EQ(step(), (HookLog{"physics Last", "physics Deep", "physics Later", "process Last", "process Deep",
                             "process Later"}));
  inner->remove_child(deep);
  last->queue_free();  // goes after the physics hooks, with all below it
  EXPECT_EQ(step(), (HookLog{"physics Last", "physics Later"}));
  // Last took Inner and Later with it, and Deep was destroyed above, so no hooked node is left.
  EXPECT_EQ(step(), HookLog{});
}

TEST(FrameStep, PausedTimersFollowTheirProcessModeAndTreeTimersTheirFlag) {
  SceneTree tree;
  auto* stopped = tree.root()->add_child_new<Timer>("Pausable", 0.5, true, true);
  auto* always = tree.root()->add_child_new<Timer>("Always", 0.5, true, true);
  always->set_process_mode(ProcessMode::Always);
  bool stopped_fired = false, always_fired = false, through = false, held = false;
  stopped->timeout.connect([&] { stopped_fired = true; });
  always->timeout.connect([&] { always_fired = true; });
  tree.create_timer(0.5).timeout.connect([&] { through = true; });
  tree.create_timer(0.5, {.during_pause = false}).timeout.connect([&] { held = true; });
  // One second passes while paused, twice each timer's wait. A tree timer runs on through a pause
  // unless during_pause is false, whereas a Timer node follows its process mode.
  tree.set_paused(true);
  for (int i = 0; i < 60; ++i) tree.step(kFrame);
  EXPECT_FALSE(stopped_fired);
  EXPECT_TRUE(always_fired);
  EXPECT_TRUE(through);
  EXPECT_FALSE(held);
  // A paused timer loses no time at all, so it would resume with its full wait.
  EXPECT_NEAR(stopped->time_left(), 0.5, 1e-9);
}

TEST(FrameStep, InputGoesToTheGuiFirstThenToNodesInReverseTreeOrder) {
  HookLog log;
  SceneTree tree;
  Probe* a = tree.root()->add_child_new<Probe>("A", &log);
  a->add_child_new<Probe>("A1", &log);
  Probe* b = tree.root()->add_child_new<Probe>("B", &log);
  // Drops the enter and ready entries written while the nodes were added.
  log.clear();
  bool gui_takes = false;
  tree.set_gui_input_handler([&](const InputEvent&) {
    log.push_back("gui");
    return gui_takes;
  });
  tree.push_input({});
  tree.step(kFrame);
  // Tree order is A, A1, B, so the reverse lets the last sibling and the deepest child see the
  // event before their elders.
  EXPECT_THAT(log, ElementsAre("gui", "B:input", "A1:input", "A:input"));

  log.clear();
  // Returning true takes the event, so A1 and A never see it. B is still logged, because Probe
  // writes its entry before calling this.
  b->on_input = [](const InputEvent&) { return true; };
  tree.push_input({});
  tree.step(kFrame);
  EXPECT_THAT(log, ElementsAre("gui", "B:input"));

  log.clear();
  gui_takes = true;
  tree.push_input({});
  tree.step(kFrame);
  EXPECT_THAT(log, ElementsAre("gui"));
}

TEST(FrameStep, UnhandledQuitEventRequestsQuit) {
  SceneTree tree;
  EXPECT_FALSE(tree.quit_requested());
  InputEvent quit;
  quit.kind = InputEvent::Kind::Quit;
  // With no handler to take it, the event reaches the tree itself, which sets the quit flag and
  // still completes the frame.
  tree.push_input(quit);
  tree.step(kFrame);
  EXPECT_TRUE(tree.quit_requested());
  EXPECT_EQ(tree.frame_count(), 1u);
}

}  // namespace
}  // namespace engine
