/*
 * Checks when nodes die: queue_free() marks a node and the tree destroys it during step(), while
 * dropping the pointer from remove_child() destroys it at once. NodeRefs watch the nodes from
 * outside and turn false when their node is gone, so the tests never touch a dead pointer. Hooks
 * queue or remove nodes in the middle of a pass to show that the pass carries on. Signals and tree
 * teardown are held to the same lifetimes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/node_ref.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/signal.h"
#include "probe.h"

namespace engine {
namespace {

using testing::HookLog;
using testing::Probe;
using ::testing::ElementsAre;

constexpr double kFrame = SceneTree::kPhysicsStep;  // one frame at 60 Hz

TEST(DeferredFree, NodeStaysUntilTheEndOfTheFrameThenExitsAndGoes) {
  HookLog log;
  SceneTree tree;
  Probe* p = tree.root()->add_child_new<Probe>("P", &log);
  p->add_child_new<Probe>("C", &log);
  NodeRef<Probe> ref(p);
  log.clear();
  p->queue_free();
  // Queuing twice must not free twice; the log below holds one exit entry per node.
  p->queue_free();
  EXPECT_TRUE(p->is_queued_for_deletion());
  EXPECT_EQ(ref.get(), p);
  tree.step(kFrame);
  EXPECT_FALSE(ref);
  EXPECT_THAT(log, ElementsAre("C:exit", "P:exit"));
  EXPECT_EQ(tree.root()->child_count(), 0u);
}

// A node frees itself, its parent, or both, from inside its own process hook.
TEST(DeferredFree, FreeingSelfOrParentInsideAHookIsSafe) {
  struct Case {
    const char* name;
    bool free_self;
    bool free_parent;
  };
  // The child dies in all three cases, since a freed parent takes its children along. Only in
  // "self" does the parent survive.
  const Case cases[] = {{"self", true, false}, {"parent", false, true}, {"both", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneTree tree;
    Node* parent = tree.root()->add_child_new<Node>("Parent");
    Probe* child = parent->add_child_new<Probe>("Child", nullptr);
    Probe* later = tree.root()->add_child_new<Probe>("Later", nullptr);
    NodeRef<Node> parent_ref(parent);
    NodeRef<Probe> child_ref(child);
    child->on_process = [&](double) {
      if (c.free_self) child->queue_free();
      // Works even after the child has queued itself, as a queued node keeps its parent until the
      // tree frees it.
      if (c.free_parent) child->parent()->queue_free();
      EXPECT_TRUE(child->is_inside_tree());
    };
    tree.step(kFrame);
    EXPECT_EQ(later->process_calls, 1) << "the rest of the frame still runs";
    EXPECT_FALSE(child_ref);
    EXPECT_EQ(static_cast<bool>(parent_ref), !c.free_parent);
  }
}

TEST(DeferredFree, NodeDestroyedOutrightByAnEarlierHookIsNotVisited) {
  SceneTree tree;
  Probe* first = tree.root()->add_child_new<Probe>("First", nullptr);
  Node* doomed = tree.root()->add_child_new<Node>("Doomed");
  Probe* inner = doomed->add_child_new<Probe>("Inner", nullptr);
  Probe* last = tree.root()->add_child_new<Probe>("Last", nullptr);
  inner->on_physics = [](double) { ADD_FAILURE() << "visited after its removal"; };
  inner->on_process = [](double) { ADD_FAILURE() << "visited after its removal"; };
  // Destroys Doomed and Inner at once, during the physics pass and before their turn. The pass
  // must drop them and still reach Last, which sits after the gap.
  first->on_physics = [&](double) { tree.root()->remove_child(doomed); };
  tree.step(kFrame);
  EXPECT_EQ(last->physics_calls, 1);
  EXPECT_EQ(last->process_calls, 1);
}

TEST(DeferredFree, ExitHookThatQueuesAnotherFreeIsHonouredInTheSameFrame) {
  SceneTree tree;
  Probe* a = tree.root()->add_child_new<Probe>("A", nullptr);
  Node* b = tree.root()->add_child_new<Node>("B");
  NodeRef<Node> b_ref(b);
  // Runs while the tree is already working through its queue, so the queue grows as it is being
  // emptied. B has to go in the same step.
  a->on_exit = [&] { b->queue_free(); };
  a->queue_free();
  tree.step(kFrame);
  EXPECT_FALSE(b_ref);
}

TEST(DeferredFree, NodeQueuedOutsideTheTreeGoesAfterItEnters) {
  SceneTree tree;
  auto n = std::make_unique<Node>("N");
  // There is no tree yet to queue the node with, so the request has to stay with the node until it
  // enters.
  n->queue_free();
  NodeRef<Node> ref(n.get());
  tree.root()->add_child(std::move(n));
  // Entering does not free the node on the spot; it lives until the next step.
  EXPECT_TRUE(ref);
  tree.step(kFrame);
  EXPECT_FALSE(ref);
}

TEST(DeferredFree, RootIsNeverFreed) {
  SceneTree tree;
  tree.root()->queue_free();
  tree.step(kFrame);
  ASSERT_NE(tree.root(), nullptr);
  EXPECT_TRUE(tree.root()->is_inside_tree());
}

TEST(DeferredFree, SignalConnectionsToAFreedReceiverEnd) {
  SceneTree tree;
  Signal<int> changed;
  Node* receiver = tree.root()->add_child_new<Node>("Receiver");
  int calls = 0, unowned = 0;
  // Naming the receiver ties the handler's life to that node. The connection below names none, so
  // it outlasts the node.
  changed.connect(receiver, [&](int) { ++calls; });
  changed.connect([&](int) { ++unowned; });
  changed.emit(1);
  receiver->queue_free();
  changed.emit(2);  // still alive until the frame ends
  tree.step(kFrame);
  changed.emit(3);
  // The receiver hears emits 1 and 2 but not 3, and its connection is gone from the count as well.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(unowned, 3);
  EXPECT_EQ(changed.connection_count(), 1u);
}

TEST(DeferredFree, TreeDestructionRunsExitHooks) {
  // Declared outside the tree's scope because the exit hooks write to it while the tree is
  // destroyed.
  HookLog log;
  {
    SceneTree tree;
    tree.root()->add_child_new<Probe>("P", &log)->add_child_new<Probe>("C", &log);
    log.clear();
  }
  EXPECT_THAT(log, ElementsAre("C:exit", "P:exit"));
}

}  // namespace
}  // namespace engine
