/*
 * Checks how 2D nodes combine position, rotation, scale and visibility down the tree. Plain nodes
 * in between are passed over, while a canvas parent cuts the chain and supplies its own origin and
 * visibility. Expected values are worked out by hand or from a separate product of transforms,
 * then compared with a small tolerance.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <utility>
#include <vector>

#include "engine/2d/canvas_parent.h"
#include "engine/2d/node2d.h"
#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

// Turning by a quarter of a circle leaves tiny rounding errors, so exact equality would fail.
void expect_near(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(Node2DTransform, ComposesThroughNode2DAncestorsAndPassesOverOtherNodes) {
  SceneTree tree;
  auto* base = tree.root()->add_child_new<Node2D>("Base");
  base->position = {100, 50};
  base->rotation = std::numbers::pi / 2;  // x axis now points down
  base->scale = {2, 2};
  auto* plain = base->add_child_new<Node>("Plain");
  auto* child = plain->add_child_new<Node2D>("Child");
  child->position = {10, 0};

  // (10, 0) is doubled to (20, 0), turned to (0, 20) and moved by (100, 50), giving (100, 70).
  expect_near(child->global_position(), {100, 70});
  EXPECT_NEAR(child->global_rotation(), std::numbers::pi / 2, 1e-9);
  expect_near(child->to_global({0, 5}), {90, 70});
  expect_near(child->to_local({90, 70}), {0, 5});

  child->set_global_position({0, 0});
  expect_near(child->global_position(), {0, 0});
  // Setting a global position works back through the parent: (-100, -50) from the base, turned
  // back to (-50, 100) and halved to (-25, 50).
  expect_near(child->position, {-25, 50});
}

// A long chain of turned, scaled and plain nodes: composed alone, or within a placing pass asked from
// the middle first, every node gets the product of its ancestors' transforms; a later pass sees a move.
TEST(Node2DTransform, LongChainsComposeTheSameAloneAndWithinAPass) {
  SceneTree tree;
  std::vector<Node2D*> chain;
  std::vector<Transform2D> expected;
  Node* at = tree.root();
  Transform2D product;
  for (int i = 0; i < 40; ++i) {
    auto* node = at->add_child_new<Node2D>("Link");
    node->position = {double(i % 7) - 2, double(i % 5)};
    if (i % 3 == 0) node->rotation = 0.1 * i;
    if (i % 4 == 0) node->scale = i % 8 == 0 ? Vector2{1.25, 0.8} : Vector2{-0.8, 1.25};
    // The parent's product stands on the left, so each link's own transform applies first.
    product = product * Transform2D::from(node->position, node->rotation, node->scale);
    chain.push_back(node);
    expected.push_back(product);
    // After every sixth link a plain node is put in between; it adds nothing to the product.
    at = i % 6 == 5 ? static_cast<Node*>(node->add_child_new<Node>("Plain")) : node;
  }
  const auto expect_transform = [](const Transform2D& got, const Transform2D& want) {
    for (auto [a, b] : {std::pair{got.x, want.x}, {got.y, want.y}, {got.origin, want.origin}}) {
      EXPECT_NEAR(a.x, b.x, 1e-6);
      EXPECT_NEAR(a.y, b.y, 1e-6);
    }
  };
  {
    const Node2D::PlacingPass pass;
    // Asking for link 20 first makes the pass meet a node whose ancestors it has not been asked
    // about yet; the loop then goes over the whole chain, with and without the pass.
    expect_transform(chain[20]->global_transform(pass), expected[20]);
    for (std::size_t i = 0; i < chain.size(); ++i) {
      SCOPED_TRACE(i);
      expect_transform(chain[i]->global_transform(), expected[i]);
      expect_transform(chain[i]->global_transform(pass), expected[i]);
    }
  }
  // The first pass has ended with its block, so this move falls between passes. Link 0 has no 2D
  // parent, so its shift carries to the last link unturned and unscaled.
  chain[0]->position += {100, 0};
  const Node2D::PlacingPass later;
  expect_near(chain.back()->global_transform(later).origin, expected.back().origin + Vector2{100, 0});
}

TEST(Node2DTransform, MirroredScaleSurvivesTheRoundTrip) {
  // The negative x scale mirrors the axes; multiplying by the inverse must still give the
  // identity.
  Transform2D t = Transform2D::from({3, 4}, 0.3, {-2, 0.5});
  Transform2D back = t * t.affine_inverse();
  expect_near(back.x, {1, 0});
  expect_near(back.y, {0, 1});
  expect_near(back.origin, {0, 0});
}

TEST(Node2DVisibility, HiddenAncestorHidesTheSubtree) {
  SceneTree tree;
  auto* outer = tree.root()->add_child_new<Node2D>("Outer");
  auto* inner = outer->add_child_new<Node>("Plain")->add_child_new<Node2D>("Inner");
  EXPECT_TRUE(inner->is_visible_in_tree());
  outer->hide();
  EXPECT_FALSE(inner->is_visible_in_tree());
  // Hiding an ancestor leaves the node's own flag alone, so showing the ancestor again is enough
  // to bring it back.
  EXPECT_TRUE(inner->visible);
  outer->show();
  inner->hide();
  EXPECT_FALSE(inner->is_visible_in_tree());
  EXPECT_TRUE(outer->is_visible_in_tree());
}

// Stands in for a user-interface control holding 2D children.
struct Panel : Node, CanvasParent {
  Vector2 origin;
  bool shown = true;
  Panel() : Node("Panel") {}
  Vector2 canvas_origin() const override { return origin; }
  bool canvas_visible_in_tree() const override { return shown; }
};

TEST(Node2DCanvasParent, ChildrenOfACanvasParentStartFromItsOriginAndHideWithIt) {
  SceneTree tree;
  auto* world = tree.root()->add_child_new<Node2D>("World");
  world->position = {1000, 1000};  // above the panel: no longer counts
  auto* panel = world->add_child_new<Panel>();
  panel->origin = {40, 300};
  auto* sprite = panel->add_child_new<Node>("Plain")->add_child_new<Node2D>("Sprite");
  sprite->position = {5, 6};
  auto* inner = sprite->add_child_new<Node2D>("Inner");
  inner->position = {1, 1};

  // Panel origin (40, 300) plus (5, 6) plus (1, 1) gives (46, 307); the world's 1000 does not
  // enter.
  expect_near(inner->global_position(), {46, 307});
  sprite->set_global_position({0, 0});
  expect_near(sprite->position, {-40, -300});
  EXPECT_TRUE(inner->is_visible_in_tree());
  panel->shown = false;
  EXPECT_FALSE(inner->is_visible_in_tree());
  // The world is now hidden while the panel says it is shown, which tells apart asking the panel
  // from walking on up the tree.
  world->hide();
  panel->shown = true;
  EXPECT_TRUE(inner->is_visible_in_tree()) << "the panel decides for what lies above it";
}

}  // namespace
}  // namespace engine
