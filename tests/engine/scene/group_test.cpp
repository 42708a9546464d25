/*
 * Checks group membership as the tree sees it: which nodes a group lists, in what order, and from
 * when until when. A node carries its group names itself, but it is listed only while it is in the
 * tree and not on its way out through queue_free(). The later tests change the group from inside
 * call_group(), then look at typed access and at groups with no members.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "probe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Groups, MembersKeepTheOrderInWhichTheyJoined) {
  SceneTree tree;
  Node* root = tree.root();
  Node* first = root->add_child_new<Node>("First");
  Node* second = root->add_child_new<Node>("Second");
  Node* nested = first->add_child_new<Node>("Nested");
  second->add_to_group("g");
  nested->add_to_group("g");
  first->add_to_group("g");
  first->add_to_group("g");  // joining twice changes nothing
  // Joining order, not tree order, which would be First, Nested, Second.
  EXPECT_THAT(tree.nodes_in_group("g"), ElementsAre(second, nested, first));
  EXPECT_EQ(tree.first_node_in_group("g"), second);

  second->remove_from_group("g");
  EXPECT_EQ(tree.first_node_in_group("g"), nested);
  EXPECT_FALSE(second->is_in_group("g"));
  EXPECT_EQ(tree.first_node_in_group("missing"), nullptr);
}

TEST(Groups, GroupsJoinedOutsideTheTreeCountFromEnteringAndEndOnLeaving) {
  SceneTree tree;
  Node* early = tree.root()->add_child_new<Node>("Early");
  early->add_to_group("g");
  auto pending = std::make_unique<Node>("Pending");
  pending->add_to_group("g");
  EXPECT_THAT(tree.nodes_in_group("g"), ElementsAre(early));

  Node* added = tree.root()->add_child(std::move(pending));
  EXPECT_THAT(tree.nodes_in_group("g"), ElementsAre(early, added));

  // The pointer is kept so that the node stays alive and can be asked about its group after
  // leaving the tree.
  auto removed = tree.root()->remove_child(early);
  EXPECT_THAT(tree.nodes_in_group("g"), ElementsAre(added));
  EXPECT_TRUE(removed->is_in_group("g")) << "membership is kept for the next time it enters";
}

TEST(Groups, QueuedNodesAndTheirChildrenLeaveTheirGroupsAtOnce) {
  SceneTree tree;
  Node* old_one = tree.root()->add_child_new<Node>("Old");
  old_one->add_to_group("main");
  Node* inner = old_one->add_child_new<Node>("Inner");
  inner->add_to_group("frogs");
  // Takes effect for the groups at once, for Inner too, although both nodes live until the step. A
  // replacement can thus join "main" in the same frame and be the one that is found.
  old_one->queue_free();
  inner->add_to_group("late");
  Node* new_one = tree.root()->add_child_new<Node>("New");
  new_one->add_to_group("main");
  EXPECT_EQ(tree.first_node_in_group("main"), new_one);
  EXPECT_THAT(tree.nodes_in_group("frogs"), IsEmpty());
  EXPECT_THAT(tree.nodes_in_group("late"), IsEmpty()) << "joining a group on the way out does not count";
  int called = 0;
  tree.call_group("main", [&](Node*) { ++called; });
  EXPECT_EQ(called, 1);
  // Really frees the old nodes, which must not disturb the entry of the new one.
  tree.step(1.0 / 60);
  EXPECT_THAT(tree.nodes_in_group("main"), ElementsAre(new_one));
}

TEST(Groups, CallGroupSkipsMembersThatAnEarlierCallRemovedOrDestroyed) {
  SceneTree tree;
  std::vector<Node*> m;
  for (const char* n : {"A", "B", "C", "D"}) {
    m.push_back(tree.root()->add_child_new<Node>(n));
    m.back()->add_to_group("g");
  }
  std::vector<std::string> called;
  std::unique_ptr<Node> kept;
  // Walks the members as they stood at the start, checking each before its call. A destroys B and
  // C takes D out, so just A and C are called. E joins during the walk and has to wait for a later
  // call.
  tree.call_group("g", [&](Node* n) {
    called.push_back(n->name());
    if (n == m[0]) tree.root()->remove_child(m[1]);          // destroyed at once
    if (n == m[2]) kept = tree.root()->remove_child(m[3]);  // alive, but out of the tree
    if (n == m[2]) tree.root()->add_child_new<Node>("E")->add_to_group("g");
  });
  EXPECT_THAT(called, ElementsAre("A", "C"));
  // A, C and E are left; D is alive in kept but no longer listed.
  EXPECT_EQ(tree.nodes_in_group("g").size(), 3u);
}

TEST(Groups, TypedCallGroupPassesOnlyMatchingMembers) {
  SceneTree tree;
  tree.root()->add_child_new<Node>("Plain")->add_to_group("g");
  auto* probe = tree.root()->add_child_new<testing::Probe>("Probe", nullptr);
  probe->add_to_group("g");
  std::vector<testing::Probe*> seen;
  tree.call_group_as<testing::Probe>("g", [&](testing::Probe* p) { seen.push_back(p); });
  EXPECT_THAT(seen, ElementsAre(probe));
  // Looks at the first member only and does not search on for a match, unlike call_group_as, which
  // skips the plain node and reaches the Probe.
  EXPECT_EQ(tree.first_in_group<testing::Probe>("g"), nullptr) << "the first member is a plain node";
  // An unknown group is an empty one, so the callback must not run.
  tree.call_group("nobody", [&](Node*) { ADD_FAILURE(); });
  EXPECT_THAT(tree.nodes_in_group("nobody"), IsEmpty());
}

}  // namespace
}  // namespace engine
