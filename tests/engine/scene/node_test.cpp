/*
 * Checks the node tree itself: finding nodes by path, name or type, ordering children, and the
 * order in which lifecycle hooks run. Lookups that find nothing answer with null. For the hooks,
 * Probes write into one log as branches enter and leave a tree, and some of them change the tree
 * from inside a hook. Ownership moves through unique_ptr: add_child takes it and remove_child
 * gives it back, so a dropped result destroys the branch.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "probe.h"

namespace engine {
namespace {

using testing::HookLog;
using testing::Probe;
using ::testing::ElementsAre;

// root/A/B/C, with a sibling D of A.
struct PathTree {
  // Must stay the first member: the nodes below are built from it, in the order of declaration.
  SceneTree tree;
  Node* a = tree.root()->add_child_new<Node>("A");
  Node* b = a->add_child_new<Node>("B");
  Probe* c = b->add_child_new<Probe>("C", nullptr);
  Node* d = tree.root()->add_child_new<Node>("D");
};

TEST(NodePaths, ResolvesRelativeParentAndAbsolutePaths) {
  PathTree t;
  struct Case {
    Node* from;
    const char* path;
    Node* expected;
  };
  // An empty path means the node itself and "." stays in place. A leading slash starts from the
  // top, where the first name must be the root's own, so "/other/A" fails. From C, "../../../D"
  // climbs to B, A and the root, then goes down to D. Climbing above the root gives null.
  const Case cases[] = {
      {t.a, "B/C", t.c},       {t.c, "..", t.b},          {t.c, "../../../D", t.d},
      {t.a, "B/./C", t.c},     {t.d, "/root/A/B", t.b},   {t.d, "/root", t.tree.root()},
      {t.a, "", t.a},          {t.a, "B/X", nullptr},     {t.d, "/other/A", nullptr},
      {t.tree.root(), "..", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(c.from->get_node(c.path), c.expected) << c.path;
}

TEST(NodePaths, TypedLookupRejectsTheWrongType) {
  PathTree t;
  EXPECT_EQ(t.a->get_node<Probe>("B/C"), t.c);
  EXPECT_EQ(t.a->get_node<Probe>("B"), nullptr);
  // The search begins at the parent, so C does not find itself although it is a Node too.
  EXPECT_EQ(t.c->find_parent<Node>(), t.b);
  EXPECT_EQ(t.tree.root()->find_child("C"), t.c);
  // With false only direct children are looked at, and C lies three levels down.
  EXPECT_EQ(t.tree.root()->find_child("C", false), nullptr);
}

TEST(NodeChildren, MoveChildAndIndex) {
  SceneTree tree;
  Node* root = tree.root();
  Node* x = root->add_child_new<Node>("X");
  Node* y = root->add_child_new<Node>("Y");
  Node* z = root->add_child_new<Node>("Z");
  root->move_child(z, 0);
  EXPECT_THAT(root->children(), ElementsAre(z, x, y));
  // An index past the end is cut to the last place instead of failing.
  root->move_child(z, 99);
  EXPECT_THAT(root->children(), ElementsAre(x, y, z));
  EXPECT_EQ(y->index_in_parent(), 1);
  // Three children have the indices 0 to 2, so 3 is already out of range and gives null.
  EXPECT_EQ(root->get_child(3), nullptr);
}

TEST(NodeLifecycle, EnterAndReadyRunParentFirstAndExitRunsChildrenFirst) {
  HookLog log;
  SceneTree tree;
  auto parent = std::make_unique<Probe>("P", &log);
  parent->add_child_new<Probe>("C1", &log)->add_child_new<Probe>("G", &log);
  parent->add_child_new<Probe>("C2", &log);
  EXPECT_TRUE(log.empty()) << "nothing runs outside a tree";

  Probe* p = tree.root()->add_child(std::move(parent));
  // The whole branch enters before the first ready, so a ready hook can count on all nodes below
  // it being in the tree.
  EXPECT_THAT(log, ElementsAre("P:enter", "C1:enter", "G:enter", "C2:enter", "P:ready", "C1:ready", "G:ready",
                               "C2:ready"));
  EXPECT_TRUE(p->get_node("C1/G")->is_inside_tree());

  log.clear();
  // Holding the result keeps the branch alive, so that it can be checked outside the tree and
  // added again.
  auto detached = tree.root()->remove_child(p);
  EXPECT_THAT(log, ElementsAre("C2:exit", "G:exit", "C1:exit", "P:exit"));
  EXPECT_FALSE(detached->get_node("C1/G")->is_inside_tree());

  log.clear();
  tree.root()->add_child(std::move(detached));
  EXPECT_THAT(log, ElementsAre("P:enter", "C1:enter", "G:enter", "C2:enter")) << "ready runs only once";
}

TEST(NodeLifecycle, ChildAddedInsideReadyIsReadyBeforeAddChildReturns) {
  HookLog log;
  SceneTree tree;
  auto p = std::make_unique<Probe>("P", &log);
  Probe* raw = p.get();
  // Late is added while P is still inside its own ready. It enters and becomes ready within that
  // call, not in a pass of its own afterwards.
  raw->on_ready = [&] {
    Probe* late = raw->add_child_new<Probe>("Late", &log);
    EXPECT_TRUE(late->is_inside_tree());
  };
  tree.root()->add_child(std::move(p));
  EXPECT_THAT(log, ElementsAre("P:enter", "P:ready", "Late:enter", "Late:ready"));
}

TEST(NodeLifecycle, HooksThatRemoveSiblingsOrThemselvesAreSafe) {
  HookLog log;
  SceneTree tree;
  auto parent = std::make_unique<Probe>("P", &log);
  Probe* a = parent->add_child_new<Probe>("A", &log);
  Probe* b = parent->add_child_new<Probe>("B", &log);
  Probe* c = parent->add_child_new<Probe>("C", &log);
  parent->add_child_new<Probe>("D", &log);
  Probe* p = parent.get();
  std::unique_ptr<Node> taken;
  // B has entered but is not ready yet. It gets its exit and no ready, and the walk goes on to C
  // and D.
  a->on_ready = [&] { taken = p->remove_child(b); };                  // a later sibling, before its ready
  // C is already on its way out, so this second removal gives null and its exit is still logged
  // once.
  c->on_exit = [&] { EXPECT_EQ(c->parent()->remove_child(c), nullptr); };  // itself, while leaving
  tree.root()->add_child(std::move(parent));
  EXPECT_THAT(log, ElementsAre("P:enter", "A:enter", "B:enter", "C:enter", "D:enter", "P:ready", "A:ready",
                               "B:exit", "C:ready", "D:ready"));
  EXPECT_FALSE(taken->is_inside_tree());

  log.clear();
  tree.root()->remove_child(p);
  EXPECT_THAT(log, ElementsAre("D:exit", "C:exit", "A:exit", "P:exit"));
}

TEST(NodeLifecycle, TreeSignalsReportAddedAndRemovedNodes) {
  std::vector<std::string> seen;  // outlives the tree, whose teardown reports the root's removal
  SceneTree tree;
  // Connected before anything is added, so the log has both ends of each node's stay: parents are
  // reported first on entry, children first on removal.
  tree.node_added.connect([&](Node* n) { seen.push_back("+" + n->name()); });
  tree.node_removed.connect([&](Node* n) { seen.push_back("-" + n->name()); });
  auto a = std::make_unique<Node>("A");
  a->add_child_new<Node>("B");
  Node* raw = tree.root()->add_child(std::move(a));
  raw->queue_free();
  tree.step(1.0 / 60);
  EXPECT_THAT(seen, ElementsAre("+A", "+B", "-B", "-A"));
}

}  // namespace
}  // namespace engine
