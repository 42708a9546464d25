/*
 * Registers functions that build scenes under a path in a tree's scene registry, then asks for
 * instances. Each request runs the function again and hands the caller a new branch that it owns,
 * and a request that can't be met gives null.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"

namespace engine {
namespace {

TEST(SceneRegistry, InstancesAreFreshPerCallAndPerTree) {
  SceneTree tree;
  // Never given any scene, so it shows that registrations belong to one tree and are not shared.
  SceneTree other;
  int built = 0;
  tree.scenes().add("Scenes/Shop", [&] {
    ++built;
    auto shop = std::make_unique<Node>("Shop");
    shop->add_child_new<Timer>("Refresh");
    return shop;
  });
  ASSERT_TRUE(tree.scenes().has("Scenes/Shop"));
  EXPECT_FALSE(other.scenes().has("Scenes/Shop"));

  auto a = tree.scenes().instance("Scenes/Shop");
  auto b = tree.scenes().instance("Scenes/Shop");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(built, 2);
  EXPECT_NE(a->get_node<Timer>("Refresh"), nullptr);

  EXPECT_EQ(tree.scenes().instance("Scenes/Missing"), nullptr);
  // The scene exists and can be built, but its root is not a Timer, so the typed request gives
  // null.
  EXPECT_EQ(tree.scenes().instance_as<Timer>("Scenes/Shop"), nullptr) << "the root is a plain node";
  EXPECT_NE(tree.scenes().instance_as<Node>("Scenes/Shop"), nullptr);
  // An empty builder may be registered; asking for it gives null instead of calling it.
  tree.scenes().add("Scenes/Empty", nullptr);
  EXPECT_EQ(tree.scenes().instance("Scenes/Empty"), nullptr);
}

}  // namespace
}  // namespace engine
