/*
 * Checks what a signal does when it is emitted and when its connections change, above all from
 * inside a running handler. A connection can be ended by its handle, by its receiver, by being
 * one-shot, or by the receiver's death. The last tests destroy a receiver and then the signal
 * itself in the middle of an emit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/scene/signal.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(Signals, HandlersRunInConnectionOrderWithTheArguments) {
  Signal<int, std::string> s;
  std::vector<std::string> calls;
  s.connect([&](int n, std::string t) { calls.push_back("a" + std::to_string(n) + t); });
  s.connect([&](int n, std::string t) { calls.push_back("b" + std::to_string(n) + t); });
  s.emit(7, "x");
  EXPECT_THAT(calls, ElementsAre("a7x", "b7x"));
}

TEST(Signals, OneShotAndDisconnect) {
  Signal<> s;
  int once = 0, kept = 0, dropped = 0;
  s.connect([&] { ++once; }, ConnectFlags::OneShot);
  s.connect([&] { ++kept; });
  Connection c = s.connect([&] { ++dropped; });
  EXPECT_TRUE(s.disconnect(c));
  // The handle is spent after the first call, so a second one reports false and changes nothing.
  EXPECT_FALSE(s.disconnect(c));
  s.emit();
  s.emit();
  EXPECT_EQ(once, 1);
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(s.connection_count(), 1u);
}

TEST(Signals, ChangesDuringEmitApplyAtOnceForRemovalsAndNextTimeForAdditions) {
  Signal<> s;
  std::vector<std::string> calls;
  // Declared ahead because the first handler captures it by reference, before the connection it
  // will hold is made.
  Connection second;
  s.connect([&] {
    calls.push_back("first");
    s.disconnect(second);
    // Each emit adds one more such handler, and it first runs in the next emit. The second emit
    // therefore logs "added" once, although two are connected by its end.
    s.connect([&] { calls.push_back("added"); });
  });
  second = s.connect([&] { calls.push_back("second"); });
  s.emit();
  EXPECT_THAT(calls, ElementsAre("first"));
  calls.clear();
  s.emit();
  EXPECT_THAT(calls, ElementsAre("first", "added"));
}

TEST(Signals, DisconnectAllDropsOnlyThatReceiver) {
  SceneTree tree;
  Node* a = tree.root()->add_child_new<Node>("A");
  Node* b = tree.root()->add_child_new<Node>("B");
  Signal<> s;
  int from_a = 0, from_b = 0;
  s.connect(a, [&] { ++from_a; });
  s.connect(b, [&] { ++from_b; });
  s.connect(a, [&] { ++from_a; });
  s.disconnect_all(a);
  s.emit();
  EXPECT_EQ(from_a, 0);
  EXPECT_EQ(from_b, 1);
}

TEST(Signals, ReceiverDestroyedByAnEarlierHandlerIsSkipped) {
  SceneTree tree;
  Node* victim = tree.root()->add_child_new<Node>("Victim");
  Signal<> s;
  int victim_calls = 0;
  // Destroys the receiver after the emit has begun. Its handler must be skipped and its connection
  // dropped, which leaves this one alone.
  s.connect([&] { tree.root()->remove_child(victim); });
  s.connect(victim, [&] { ++victim_calls; });
  s.emit();
  EXPECT_EQ(victim_calls, 0);
  EXPECT_EQ(s.connection_count(), 1u);
}

TEST(Signals, OwnerDestroyedDuringItsOwnEmitIsSafe) {
  auto owner = std::make_unique<Signal<>>();
  int after = 0;
  // Destroys the signal, and with it the owner of the running handler, before emit has returned.
  // Unlike a disconnect, this does not cancel the handlers still to come, so the emit must not
  // depend on the signal object after this point.
  owner->connect([&] { owner.reset(); });
  owner->connect([&] { ++after; });
  owner->emit();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(after, 1) << "handlers of the emit in progress still run";
}

}  // namespace
}  // namespace engine
