/*
 * Checks the services a tree holds, one for each type. provide() hands an object over to the tree,
 * and service() looks it up by the type it was provided as. The rest is about lifetime: replacing
 * a service destroys the old one, and the others live until the tree has run its nodes' exit
 * hooks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Clock {
  virtual ~Clock() = default;
  virtual int now() const { return 1; }
};
struct FixedClock : Clock {
  int now() const override { return 42; }
};
// Writes its name into a list when it goes, so the teardown order shows.
struct Tracked {
  Tracked(std::vector<std::string>* gone, std::string name) : gone(gone), name(std::move(name)) {}
  ~Tracked() { gone->push_back(name); }
  std::vector<std::string>* gone;
  std::string name;
};
// Storage and Audio add nothing to Tracked; they exist to be two distinct types, and so two
// separate entries.
struct Storage : Tracked {
  using Tracked::Tracked;
};
struct Audio : Tracked {
  using Tracked::Tracked;
};

TEST(ServiceRegistry, ProvidesByTypeReplacesAndTearsDownInReverseOrder) {
  std::vector<std::string> gone;
  {
    SceneTree tree;
    EXPECT_EQ(tree.service<Clock>(), nullptr);
    // Names the interface outright, since the type deduced from the pointer would be FixedClock.
    // Only that type finds it, so a lookup by FixedClock gives null.
    tree.provide<Clock>(std::make_unique<FixedClock>());
    EXPECT_EQ(tree.service<Clock>()->now(), 42) << "looked up by the interface it was provided as";
    EXPECT_EQ(tree.service<FixedClock>(), nullptr);

    tree.provide(std::make_unique<Storage>(&gone, "storage"));
    tree.provide(std::make_unique<Audio>(&gone, "audio"));
    tree.provide(std::make_unique<Storage>(&gone, "storage 2"));
    EXPECT_THAT(gone, ElementsAre("storage"));
    EXPECT_EQ(tree.service<Storage>()->name, "storage 2");
  }
  // The replacement took over the first storage's place. Teardown in reverse therefore destroys
  // audio before "storage 2", though audio was provided earlier.
  EXPECT_THAT(gone, ElementsAre("storage", "audio", "storage 2"));
}

TEST(ServiceRegistry, NodesStillReachServicesWhileTheTreeIsTornDown) {
  struct Config {
    int volume = 7;
  };
  struct Saver : Node {
    int* seen;
    explicit Saver(int* seen) : Node("Saver"), seen(seen) {}
    // Runs during the tree's destruction. It stores -1 if the service is already gone, so a 7
    // proves that nodes leave before services are destroyed.
    void exit_tree() override { *seen = tree()->service<Config>() ? tree()->service<Config>()->volume : -1; }
  };
  int seen = 0;
  {
    SceneTree tree;
    tree.provide(std::make_unique<Config>());
    tree.root()->add_child_new<Saver>(&seen);
  }
  EXPECT_EQ(seen, 7);
}

}  // namespace
}  // namespace engine
