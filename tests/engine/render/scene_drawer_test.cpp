/*
 * Checks the list of draw items that a scene tree turns into: order, inherited colour, clipping,
 * placement and the look of each control. Tests build nodes under the root, set their public
 * fields, and draw through a headless renderer that keeps its last frame for reading. The tree is
 * stepped only where input or movement over time matters; elsewhere a change to a node shows in
 * the next draw. Each draw covers the whole tree, so tests that loop over cases remove their node
 * before adding the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/2d/animated_sprite2d.h"
#include "engine/2d/particles2d.h"
#include "engine/2d/sprite2d.h"
#include "engine/2d/sprite_trail2d.h"
#include "engine/render/headless_renderer.h"
#include "engine/render/theme.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"

namespace engine {
namespace {

class SceneDrawerTest : public ::testing::Test {
 protected:
  // The body runs once the members exist, so the router can be installed on the finished tree.
  SceneDrawerTest() : assets_(std::filesystem::path(CREEPLINE_SOURCE_DIR) / "assets"), renderer_(assets_) {
    GuiRouter::install(tree_);
  }

  // Renders the tree again on each call, so a test has to call it after changing a node to see the
  // effect.
  const DrawList& draw() {
    renderer_.draw(tree_);
    return renderer_.last_frame();
  }

  // The rectangle is relative to the parent. The parent receives the new node, and the returned
  // pointer is only for setting it up.
  ColorRect* rect(Node& parent, std::string name, Rect2 r, Color c = {}) {
    auto* node = parent.add_child_new<ColorRect>(std::move(name), c);
    node->set_rect(r);
    return node;
  }

  // The items of one kind, in drawing order.
  std::vector<DrawItem> items(DrawItem::Kind kind) {
    // Returns copies, so a caller can keep the items while it draws again.
    std::vector<DrawItem> found;
    for (const DrawItem& item : draw())
      if (item.kind == kind) found.push_back(item);
    return found;
  }

  // Members are built in the order declared, and the renderer is constructed from the assets, so
  // the assets have to stay above it.
  RenderAssets assets_;
  HeadlessRenderer renderer_;
  SceneTree tree_;
  Node& root() { return *tree_.root(); }
};

TEST_F(SceneDrawerTest, HigherZDrawsLaterAndTreeOrderBreaksTies) {
  // The red channel serves as a name tag: 1, 2 and 3 identify the rectangles when the order is
  // read back.
  rect(root(), "A", {{0, 0}, {10, 10}}, Color::rgb8(1, 0, 0));
  rect(root(), "B", {{0, 0}, {10, 10}}, Color::rgb8(2, 0, 0))->z_index = 1;
  rect(root(), "C", {{0, 0}, {10, 10}}, Color::rgb8(3, 0, 0));
  auto* layer = root().add_child_new<Node2D>("Layer");
  layer->z_index = 2;
  auto* sprite = layer->add_child_new<Sprite2D>("Under", "creeps/a.png");
  sprite->z_index = -1;  // 2 - 1: with B, after it in tree order
  std::vector<std::string> order;
  // The channel is stored as a fraction of 255, so it is rounded rather than cut when turned back
  // into the tag.
  for (const DrawItem& item : draw())
    order.push_back(item.kind == DrawItem::Kind::Picture ? "sprite" : std::to_string(int(std::lround(item.color.r * 255))));
  // A and C have z 0, so they come first in tree order; B and the sprite share z 1.
  EXPECT_EQ(order, (std::vector<std::string>{"1", "3", "2", "sprite"}));
}

// A HUD on a layer over the world: nothing of the world covers it whatever its z index, a node may
// step back into a lower layer, and z still orders each layer within.
TEST_F(SceneDrawerTest, CanvasLayersDrawWholeAndZOrdersOnlyWithinOne) {
  auto* hud = rect(root(), "Hud", {{0, 0}, {10, 10}}, Color::rgb8(1, 0, 0));
  hud->canvas_layer = 1;
  rect(*hud, "Raised", {{0, 0}, {10, 10}}, Color::rgb8(2, 0, 0))->z_index = 1;
  rect(*hud, "Plain", {{0, 0}, {10, 10}}, Color::rgb8(3, 0, 0));
  auto* below = rect(*hud, "Below", {{0, 0}, {10, 10}}, Color::rgb8(4, 0, 0));
  below->canvas_layer = 0;
  below->z_index = 20;
  auto* world = root().add_child_new<Node2D>("World");  // after the HUD in the tree, and higher
  world->z_index = 10;
  world->add_child_new<Sprite2D>("Creep", "creeps/a.png");
  rect(*world, "Number", {{0, 0}, {10, 10}}, Color::rgb8(5, 0, 0));
  std::vector<std::string> order;
  for (const DrawItem& item : draw())
    order.push_back(item.kind == DrawItem::Kind::Picture ? "sprite" : std::to_string(int(std::lround(item.color.r * 255))));
  // Layer 0 comes first: the sprite and 5 at z 10, then 4 at z 20. Layer 1 follows with 1 and 3 at
  // z 0 and 2 at z 1. The world's higher z doesn't lift it over the HUD.
  EXPECT_EQ(order, (std::vector<std::string>{"sprite", "5", "4", "1", "3", "2"}));
}

// The picture under a dragging finger shows over a window on a layer of its own.
TEST_F(SceneDrawerTest, TheDragPreviewDrawsOverEveryLayer) {
  auto* window = rect(root(), "Window", {{0, 0}, {200, 200}}, Color::rgb8(1, 0, 0));
  // A high layer and a raised z together, so the preview can't come out on top by tree order
  // alone.
  window->canvas_layer = 3;
  window->z_index = 10;
  auto* tile = rect(*window, "Tile", {{0, 0}, {100, 100}}, Color::rgb8(2, 0, 0));
  Control::DragForwarding drag;
  drag.get_drag_data = [tile](Vector2) {
    auto preview = std::make_unique<ColorRect>("Preview", Color::rgb8(9, 0, 0));
    preview->set_rect({{0, 0}, {20, 20}});
    // The preview is moved into the tile, which gives up ownership here; the returned value is the
    // data being dragged.
    tile->set_drag_preview(std::move(preview));
    return Variant(1);
  };
  tile->set_drag_forwarding(std::move(drag));
  // A press and then a move of 40 along both axes, still on the tile. Each event gets its own
  // step, so the press is handled before the move.
  for (auto [kind, at] : {std::pair{InputEvent::Kind::PointerDown, Vector2{50, 50}}, {InputEvent::Kind::PointerMove, Vector2{90, 90}}}) {
    InputEvent event;
    event.kind = kind;
    event.position = at;
    tree_.push_input(event);
    tree_.step(1.0 / 60);
  }
  // Stops here if no drag began, as the last item would then say nothing about the preview.
  ASSERT_TRUE(GuiRouter::of(tree_).is_dragging());
  EXPECT_EQ(draw().back().color, Color::rgb8(9, 0, 0));
}

// Only the parents' flags change. The children stay marked visible, so the drawer has to skip a
// hidden node's whole branch.
TEST_F(SceneDrawerTest, HiddenNodesHideTheirWholeSubtree) {
  auto* hidden = rect(root(), "Hidden", {{0, 0}, {10, 10}});
  rect(*hidden, "Child", {{0, 0}, {5, 5}});
  hidden->visible = false;
  auto* hidden2d = root().add_child_new<Node2D>("Hidden2D");
  hidden2d->add_child_new<Sprite2D>("Sprite", "creeps/a.png");
  hidden2d->visible = false;
  EXPECT_TRUE(draw().empty());
  hidden->visible = true;
  hidden2d->visible = true;
  // Hidden, its child and the sprite make three; a plain Node2D draws nothing itself.
  EXPECT_EQ(draw().size(), 3u);
}

TEST_F(SceneDrawerTest, ModulateMultipliesDownTheTree) {
  auto* parent = rect(root(), "Parent", {{0, 0}, {10, 10}}, {1, 1, 1, 1});
  parent->modulate = {1, 0.5, 1, 0.5};
  rect(*parent, "Child", {{0, 0}, {5, 5}}, {1, 1, 0, 1})->modulate = {0.5, 1, 1, 1};
  auto* node2d = root().add_child_new<Node2D>("Tint");
  node2d->modulate = {0.25, 1, 1, 1};
  node2d->add_child_new<Sprite2D>("Sprite", "creeps/a.png")->modulate = {1, 1, 1, 0.5};
  const DrawList& list = draw();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].color, (Color{1, 0.5, 1, 0.5}));
  // The child's colour, its own modulate and its parent's are multiplied channel by channel: red 1
  // x 0.5 x 1 = 0.5, green 1 x 1 x 0.5 = 0.5, and blue stays 0.
  EXPECT_EQ(list[1].color, (Color{0.5, 0.5, 0, 0.5}));
  EXPECT_EQ(list[2].color, (Color{0.25, 1, 1, 0.5}));
}

TEST_F(SceneDrawerTest, ClippingControlsClipAndDropWhatLiesOutside) {
  auto* view = rect(root(), "View", {{100, 100}, {100, 100}});
  // Inside spans 150 to 250 on both axes against the view's 100 to 200, so it is kept with a clip.
  // Outside starts at x 400 and produces no item.
  view->clip_contents = true;
  rect(*view, "Inside", {{50, 50}, {100, 100}});   // half out
  rect(*view, "Outside", {{300, 0}, {10, 10}});    // wholly out
  const DrawList& list = draw();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FALSE(list[0].clip);  // the view itself
  ASSERT_TRUE(list[1].clip);
  // The clip is in the coordinates of the whole scene, not of the control.
  EXPECT_EQ(*list[1].clip, (Rect2{{100, 100}, {100, 100}}));
}

TEST_F(SceneDrawerTest, SpritesArePlacedByTheirTransform) {
  struct Case {
    const char* name;
    bool centered;
    Vector2 offset;
    Vector2 scale;
    double rotation;
    Rect2 rect;
    bool flip_v;
  };
  const double quarter = std::numbers::pi / 2;
  // With the node at (100, 100) and a size of 40 x 20, a centred sprite starts at (80, 90). Scale
  // 2 makes it 80 x 40 and moves the corner to (60, 80). A turned sprite keeps its unturned
  // rectangle and reports the angle apart; a negative y scale becomes a flip with a positive size.
  const Case cases[] = {
      {"centred", true, {}, {1, 1}, 0, {{80, 90}, {40, 20}}, false},
      {"corner", false, {}, {1, 1}, 0, {{100, 100}, {40, 20}}, false},
      {"offset", true, {10, -5}, {1, 1}, 0, {{90, 85}, {40, 20}}, false},
      {"scaled", true, {}, {2, 2}, 0, {{60, 80}, {80, 40}}, false},
      {"turned", true, {}, {1, 1}, quarter, {{80, 90}, {40, 20}}, false},
      {"mirrored", true, {}, {1, -1}, 0, {{80, 90}, {40, 20}}, true},
  };
  for (const Case& c : cases) {
    auto* sprite = root().add_child_new<Sprite2D>("Sprite", "creeps/a.png");
    sprite->position = {100, 100};
    sprite->size = {40, 20};
    sprite->centered = c.centered;
    sprite->offset = c.offset;
    sprite->scale = c.scale;
    sprite->rotation = c.rotation;
    std::vector<DrawItem> pictures = items(DrawItem::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u) << c.name;
    // The position may pass through sine and cosine for the quarter turn, so a tiny rounding error
    // is allowed.
    EXPECT_NEAR(pictures[0].rect.position.x, c.rect.position.x, 1e-9) << c.name;
    EXPECT_NEAR(pictures[0].rect.position.y, c.rect.position.y, 1e-9) << c.name;
    EXPECT_EQ(pictures[0].rect.size, c.rect.size) << c.name;
    EXPECT_NEAR(pictures[0].rotation, c.rotation, 1e-9) << c.name;
    EXPECT_EQ(pictures[0].flip_v, c.flip_v) << c.name;
    // Otherwise the next row would find two pictures.
    root().remove_child(sprite);
  }
}

TEST_F(SceneDrawerTest, SpritesWithoutASizeTakeThePlaceholderSizeOfTheirKind) {
  root().add_child_new<Sprite2D>("Boss", "bosses/dragon.png");
  std::vector<DrawItem> pictures = items(DrawItem::Kind::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  // Read from the table rather than written as a number, so the test survives a change of the
  // project's sizes.
  EXPECT_EQ(pictures[0].rect.size, assets_.placeholders.style(PlaceholderKind::Boss).size);
}

TEST_F(SceneDrawerTest, OnlyColourPairsThatChangeSomethingReachTheDrawList) {
  auto* sprite = root().add_child_new<Sprite2D>("Creep", "creeps/a.png");
  // The number at the end of a parameter's name is the slot: from_2 and to_2 form one pair. Pair 5
  // has equal colours and has to be dropped.
  sprite->set_shader_param("from_2", Color::rgb8(1, 2, 3));
  sprite->set_shader_param("to_2", Color::rgb8(4, 5, 6));
  sprite->set_shader_param("from_5", {1, 0.75, 0.8});
  sprite->set_shader_param("to_5", {1, 0.75, 0.8});
  std::vector<DrawItem> pictures = items(DrawItem::Kind::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  ASSERT_EQ(pictures[0].swap.rules().size(), 1u);
  EXPECT_EQ(pictures[0].swap.rules()[0].slot, 2);
  EXPECT_EQ(pictures[0].swap.rules()[0].to, (Rgba8{4, 5, 6, 255}));
}

TEST_F(SceneDrawerTest, AnimationsWithoutFilesDrawAPlaceholderNamedAfterTheirNodes) {
  auto frames = std::make_shared<SpriteFrames>();
  // Three frames but no textures, so there is no picture file to name.
  frames->add("walk", {.frame_count = 3, .fps = 10, .loop = true, .textures = {}});
  auto* unit = root().add_child_new<Node2D>("Creep");
  auto* sprite = unit->add_child_new<AnimatedSprite2D>("Sprite", frames);
  sprite->play("walk");
  sprite->set_frame(2);
  std::vector<DrawItem> pictures = items(DrawItem::Kind::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  // The path joins parent, node, animation and frame number. The parent's name thus supplies the
  // word that makes the placeholder a creep.
  EXPECT_EQ(pictures[0].path, "Creep/Sprite/walk_2");
  EXPECT_EQ(assets_.placeholders.kind_for(pictures[0].path), PlaceholderKind::Creep);
}

TEST_F(SceneDrawerTest, ButtonLookFollowsItsState) {
  auto* button = root().add_child_new<Button>("Play", "Play");
  button->set_rect({{0, 0}, {100, 40}});
  const Theme theme;
  // A default theme is compared here, so the renderer has to draw with the default colours.
  EXPECT_EQ(items(DrawItem::Kind::Fill).back().color, theme.button_normal);  // the face, over its frame
  std::vector<DrawItem> texts = items(DrawItem::Kind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].path, "Play");
  EXPECT_EQ(texts[0].text.h_align, HAlign::Center);
  // Setting the field is enough: the look is worked out at each draw.
  button->disabled = true;
  EXPECT_EQ(items(DrawItem::Kind::Fill).back().color, theme.button_disabled);
  EXPECT_EQ(items(DrawItem::Kind::Text).at(0).color, theme.disabled_text);
}

// What counts is the alpha after modulate: an opaque background faded by 0.5 is treated as
// translucent. A frame laid beneath as a larger fill would then shine through, so it becomes an
// outline.
TEST_F(SceneDrawerTest, FramesDrawUnderOpaqueFillsAndOverTranslucentOnes) {
  struct Case {
    Color background;
    Color modulate;
    std::size_t fills;
    std::size_t outlines;
  };
  const Case cases[] = {
      {{0.2, 0.2, 0.2, 1}, {1, 1, 1, 1}, 2, 0},    // frame as a larger fill beneath
      {{0.2, 0.2, 0.2, 0.5}, {1, 1, 1, 1}, 1, 1},  // the frame must not show through
      {{0.2, 0.2, 0.2, 1}, {1, 1, 1, 0.5}, 1, 1},  // faded by its modulate
  };
  for (const Case& c : cases) {
    auto* panel = root().add_child_new<Panel>("Panel");
    panel->set_rect({{10, 10}, {100, 50}});
    panel->background = c.background;
    panel->modulate = c.modulate;
    EXPECT_EQ(items(DrawItem::Kind::Fill).size(), c.fills);
    EXPECT_EQ(items(DrawItem::Kind::Outline).size(), c.outlines);
    root().remove_child(panel);
  }
}

TEST_F(SceneDrawerTest, FocusedFieldShowsACaretInItsMaskedText) {
  auto* field = root().add_child_new<LineEdit>("Password");
  field->set_rect({{0, 0}, {200, 40}});
  field->secret = true;
  field->secret_character = "\u2022";  // three bytes in UTF-8
  field->set_text("abcd");
  // -1 stands for no caret.
  EXPECT_EQ(items(DrawItem::Kind::Text).at(0).text.caret, -1);  // not focused
  field->grab_focus();
  field->set_caret_position(2);
  DrawItem text = items(DrawItem::Kind::Text).at(0);
  EXPECT_EQ(text.path, "\u2022\u2022\u2022\u2022");
  // The field counts characters, but the draw item counts bytes of the masked text: 2 characters
  // of 3 bytes each put the caret at 6.
  EXPECT_EQ(text.text.caret, 6);
  ASSERT_TRUE(text.clip);  // long text stays inside the field
}

TEST_F(SceneDrawerTest, EmptyFieldShowsItsPlaceholderInThePlaceholderColour) {
  auto* field = root().add_child_new<LineEdit>("Name");
  field->set_rect({{0, 0}, {200, 40}});
  field->placeholder = "Your name";
  // Nothing was typed, so the single text item has to be the placeholder.
  DrawItem text = items(DrawItem::Kind::Text).at(0);
  EXPECT_EQ(text.path, "Your name");
  EXPECT_EQ(text.color, Theme{}.placeholder_text);
}

TEST_F(SceneDrawerTest, ParticlesDrawWhileEmitting) {
  auto* sparks = root().add_child_new<Particles2D>("Sparks");
  sparks->amount = 12;
  // One fill for each particle, and they are there without the tree having been stepped.
  EXPECT_EQ(items(DrawItem::Kind::Fill).size(), 12u);
  sparks->emitting = false;
  EXPECT_TRUE(draw().empty());
}

TEST_F(SceneDrawerTest, ActiveTrailDrawsFainterCopiesOfItsSpriteWhereItWasBeneathIt) {
  auto* sprite = root().add_child_new<Sprite2D>("Creep", "Sprites/Units/goblin.png");
  sprite->size = {10, 10};
  auto* trail = sprite->add_child_new<SpriteTrail2D>();
  trail->active = true;
  trail->spacing = 1;
  // One step after each move lets the trail record the sprite at 30, 20 and 10.
  for (double x : {30.0, 20.0, 10.0}) {
    sprite->position.x = x;
    tree_.step(1.0 / 60);
  }
  // Moved without a step, so the trail hasn't recorded this place and the sprite stands apart from
  // its copies.
  sprite->position.x = 40;
  std::vector<DrawItem> pictures = items(DrawItem::Kind::Picture);
  ASSERT_EQ(pictures.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Centred and 10 wide, the copies start at 5, 15 and 25, which are the recorded places 10, 20
    // and 30 less half the width.
    EXPECT_DOUBLE_EQ(pictures[i].rect.position.x, 10.0 * (i + 1) - 5) << "newest copy first";
    EXPECT_LT(pictures[i].color.a, i == 0 ? 1.0 : pictures[i - 1].color.a);
  }
  EXPECT_DOUBLE_EQ(pictures[3].rect.position.x, 35) << "the sprite itself last, over its copies, opaque";
  EXPECT_DOUBLE_EQ(pictures[3].color.a, 1);
  trail->active = false;
  // Switching the trail off hides the copies at the next draw, without a step.
  EXPECT_EQ(items(DrawItem::Kind::Picture).size(), 1u);
}

TEST_F(SceneDrawerTest, TwoDNodesUnderAControlMoveWithIt) {
  auto* row = rect(root(), "Row", {{200, 300}, {100, 100}}, {0, 0, 0, 0});
  auto* sprite = row->add_child_new<Sprite2D>("Creep", "creeps/a.png");
  sprite->size = {20, 20};
  sprite->position = {10, 10};
  std::vector<DrawItem> pictures = items(DrawItem::Kind::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  // The row's (200, 300) plus the sprite's (10, 10), less half its size of 20, gives the row's own
  // corner.
  EXPECT_EQ(pictures[0].rect.position, (Vector2{200, 300}));
}

}  // namespace
}  // namespace engine
