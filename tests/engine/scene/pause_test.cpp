/*
 * Checks which nodes still run while the tree is paused. Each node's process mode, or the one it
 * inherits, decides whether its process, physics and input hooks are called. The tests pause a
 * tree, step it by one frame and read the call counts or the log of the Probes in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "probe.h"

namespace engine {
namespace {

using testing::Probe;

constexpr double kFrame = SceneTree::kPhysicsStep;  // one frame at 60 Hz

// Parent and child modes against whether the child runs while the tree is paused.
TEST(Pause, ProcessModesDecideWhoRunsWhilePaused) {
  struct Case {
    ProcessMode parent;
    ProcessMode child;
    bool child_runs_paused;
  };
  // A mode of its own wins over the parent's in both directions, and Inherit passes the question
  // up. With Inherit all the way up, the node stops during a pause.
  const Case cases[] = {
      {ProcessMode::Inherit, ProcessMode::Inherit, false},  {ProcessMode::Always, ProcessMode::Inherit, true},
      {ProcessMode::Always, ProcessMode::Pausable, false},  {ProcessMode::Pausable, ProcessMode::Always, true},
      {ProcessMode::Inherit, ProcessMode::Always, true},
  };
  for (const Case& c : cases) {
    // Puts both modes into one number, the parent's in the tens and the child's in the units.
    SCOPED_TRACE(static_cast<int>(c.parent) * 10 + static_cast<int>(c.child));
    SceneTree tree;
    Node* parent = tree.root()->add_child_new<Node>("P");
    parent->set_process_mode(c.parent);
    Probe* child = parent->add_child_new<Probe>("C", nullptr);
    child->set_process_mode(c.child);

    tree.set_paused(true);
    tree.step(kFrame);
    EXPECT_EQ(child->can_process(), c.child_runs_paused);
    EXPECT_EQ(child->process_calls, c.child_runs_paused ? 1 : 0);
    EXPECT_EQ(child->physics_calls, c.child_runs_paused ? 1 : 0);

    tree.set_paused(false);
    tree.step(kFrame);
    // The counts add up over both frames: 1 + 1 for a child that ran while paused, 0 + 1 for one
    // that did not.
    EXPECT_EQ(child->process_calls, c.child_runs_paused ? 2 : 1) << "everyone runs unpaused";
  }
}

TEST(Pause, InputReachesOnlyNodesThatMayRunWhilePaused) {
  testing::HookLog log;
  SceneTree tree;
  tree.root()->add_child_new<Probe>("Game", &log);
  // Stays reachable during the pause, so it alone gets the key; Game would otherwise come next in
  // reverse tree order.
  tree.root()->add_child_new<Probe>("Dialog", &log)->set_process_mode(ProcessMode::Always);
  log.clear();
  tree.set_paused(true);
  tree.push_input({InputEvent::Kind::Key, {}, 0, 0, keys::Enter, true, ""});
  tree.step(kFrame);
  EXPECT_THAT(log, ::testing::ElementsAre("Dialog:input"));
}

}  // namespace
}  // namespace engine
