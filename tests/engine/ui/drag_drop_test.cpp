/*
 * Checks dragging from a source control to a target, from the press through the preview to the
 * drop or its refusal. The source supplies a value and a preview, the router carries them while
 * the pointer moves, and the target's forwarding callbacks accept the value and record it. The
 * later tests put draggable items in a scrolling list, where the same gesture may mean a scroll or
 * a drag.
 */
#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/ui_testing.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// An item that carries its id, shows a picture under the finger and records how its drags end.
class Item : public ColorRect {
 public:
  // The id is the value that travels with the drag, so the tests can tell from the dropped list
  // which item arrived.
  Item(std::string name, std::int64_t id) : ColorRect(std::move(name)), id(id) {}
  std::int64_t id;
  bool draggable = true;
  std::vector<bool> ends;

 protected:
  Variant get_drag_data(Vector2) override {
    // An empty value means there is nothing to drag, and no drag starts.
    if (!draggable) return {};
    auto preview = std::make_unique<TextureRect>("Preview", "item.png");
    // Centred on the pointer: with the pointer at {200, 220} the preview's corner is at {180,
    // 200}.
    preview->set_rect({{-20, -20}, {40, 40}});
    set_drag_preview(std::move(preview));
    return id;
  }
  void drag_end(bool dropped) override { ends.push_back(dropped); }
};

class DragDropTest : public UiTest {
 protected:
  // The callbacks capture `this` and read `accept` when they are called, so a test can change it
  // after construction. The `is_int` check comes before `as_int` is used on the value.
  DragDropTest() {
    item = place<Item>({{0, 0}, {100, 100}}, nullptr, "Item", 7);
    slot = place<ColorRect>({{300, 300}, {100, 100}}, nullptr, "Slot");
    Control::DragForwarding target;
    target.can_drop_data = [this](Vector2, const Variant& data) { return data.is_int() && accept; };
    target.drop_data = [this](Vector2, const Variant& data) { dropped.push_back(data.as_int()); };
    slot->set_drag_forwarding(std::move(target));
  }
  Item* item;
  ColorRect* slot;
  bool accept = true;
  std::vector<std::int64_t> dropped;
};

// `dropped` is what the target should have received, and `drag_end_dropped` is what the source
// should be told.
struct DropCase {
  const char* name;
  bool accept;
  Vector2 release_at;
  std::vector<std::int64_t> dropped;
  bool drag_end_dropped;
};

class Drop : public DragDropTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(Drop, TargetDecidesAndSourceHearsTheEnd) {
  const DropCase& c = GetParam();
  accept = c.accept;
  ui_testing::drag(tree, {50, 50}, c.release_at);
  EXPECT_EQ(dropped, c.dropped);
  // Comparing the whole list also proves that the source is told just once per drag.
  EXPECT_EQ(item->ends, std::vector<bool>{c.drag_end_dropped});
  EXPECT_FALSE(router.is_dragging());
}

INSTANTIATE_TEST_SUITE_P(Cases, Drop,
                         ::testing::Values(DropCase{"accepted", true, {350, 350}, {7}, true},
                                           DropCase{"refused", false, {350, 350}, {}, false},
                                           DropCase{"released_elsewhere", true, {500, 900}, {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragDropTest, PreviewFollowsThePointerAndGoesAway) {
  down({50, 50});
  move({60, 50});  // at the threshold
  ASSERT_TRUE(router.is_dragging());
  EXPECT_EQ(router.drag_data(), Variant(7));
  Control* preview = router.drag_preview();
  ASSERT_NE(preview, nullptr);
  move({200, 220});
  EXPECT_EQ(preview->global_position(), (Vector2{180, 200}));
  EXPECT_EQ(preview->mouse_filter, MouseFilter::Ignore);
  EXPECT_EQ(router.control_at({200, 220}), nullptr);  // the preview never takes the pointer
  up({350, 350});
  EXPECT_EQ(dropped, std::vector<std::int64_t>{7});
  EXPECT_EQ(tree.root()->find_child("Preview"), nullptr);
}

TEST_F(DragDropTest, SmallMovesStayATap) {
  down({50, 50});
  // The pointer has moved about 7 pixels, short of the 10 at which the preview test sees a drag
  // begin.
  move({55, 55});
  EXPECT_FALSE(router.is_dragging());
  up({55, 55});
  EXPECT_TRUE(item->ends.empty());
}

TEST_F(DragDropTest, NoDataNoDrag) {
  item->draggable = false;
  ui_testing::drag(tree, {50, 50}, {350, 350});
  EXPECT_TRUE(dropped.empty());
  EXPECT_TRUE(item->ends.empty());
}

TEST_F(DragDropTest, DropClimbsPassChildrenButNotStopOnes) {
  // The picture covers the whole slot, so it is the control under the pointer at the drop.
  auto* picture = place<TextureRect>({{0, 0}, {100, 100}}, slot, "Picture");  // Pass
  ui_testing::drag(tree, {50, 50}, {350, 350});
  EXPECT_EQ(dropped, std::vector<std::int64_t>{7});
  // Now the picture keeps the drop to itself: `dropped` gains no second 7, and the source hears
  // false.
  picture->mouse_filter = MouseFilter::Stop;
  ui_testing::drag(tree, {50, 50}, {350, 350});
  EXPECT_EQ(dropped, std::vector<std::int64_t>{7});
  EXPECT_EQ(item->ends, (std::vector<bool>{true, false}));
}

TEST_F(DragDropTest, ButtonOnADraggableTileStillDragsTheTile) {
  auto* use = place<Button>({{10, 10}, {40, 40}}, item, "Use");
  int uses = 0;
  use->pressed.connect([&] { ++uses; });
  // The press lands on the button, yet the drag belongs to the tile behind it. Starting the drag
  // must also cancel the button's press, or the release would count as a use.
  ui_testing::drag(tree, {30, 30}, {350, 350});
  EXPECT_EQ(dropped, std::vector<std::int64_t>{7});
  EXPECT_EQ(uses, 0);
  EXPECT_FALSE(use->is_pressed_down());
  ui_testing::click_at(tree, {30, 30});
  EXPECT_EQ(uses, 1);
}

TEST_F(DragDropTest, SourceFreedDuringTheDragStillDrops) {
  down({50, 50});
  move({80, 80});
  // The item is destroyed in the middle of the drag. The value was fetched when the drag began, so
  // the drop still delivers 7 without asking the source.
  item->parent()->remove_child(item);
  move({350, 350});
  up({350, 350});
  EXPECT_EQ(dropped, std::vector<std::int64_t>{7});
  EXPECT_FALSE(router.is_dragging());
}

// A scrolling column of six items 100 high and a target that takes every drop.
class ListDragTest : public UiTest {
 protected:
  // Must run first in a test, as `scroll` is null until then. The items add up to at least 600 in
  // height, so a list 300 high has room to scroll. A `hold_time` of 0 lets an item drag without a
  // hold.
  void build(Rect2 list, Rect2 target_rect, double hold_time = 0) {
    scroll = place<ScrollContainer>(list);
    auto* column = place<VBoxContainer>({{0, 0}, {list.size.x, 0}}, scroll);
    for (int i = 0; i < 6; ++i) {
      auto* it = column->add_child_new<Item>("Item" + std::to_string(i), i);
      it->custom_minimum_size = {list.size.x, 100};
      it->drag_hold_time = hold_time;
    }
    auto* target = place<ColorRect>(target_rect, nullptr, "Target");
    Control::DragForwarding takes_all;
    takes_all.can_drop_data = [](Vector2, const Variant&) { return true; };
    takes_all.drop_data = [this](Vector2, const Variant& d) { got.push_back(d.as_int()); };
    target->set_drag_forwarding(std::move(takes_all));
  }
  ScrollContainer* scroll = nullptr;
  std::vector<std::int64_t> got;
};

// In a vertical list, moving along the list scrolls it and moving across picks the item up.
TEST_F(ListDragTest, ItemDragsAcrossAndScrollsAlong) {
  build({{0, 0}, {200, 300}}, {{300, 0}, {200, 300}});
  ui_testing::drag(tree, {100, 250}, {100, 100});
  EXPECT_GT(scroll->scroll().y, 0);
  EXPECT_TRUE(got.empty());

  // Back to the top, so that y = 150 is over the item with id 1 again.
  scroll->set_scroll({0, 0});
  ui_testing::drag(tree, {100, 150}, {400, 150});
  EXPECT_EQ(got, std::vector<std::int64_t>{1});
  EXPECT_DOUBLE_EQ(scroll->scroll().y, 0);
}

// An item that drags after a hold leaves a vertical list upward; a quick move still scrolls.
TEST_F(ListDragTest, HeldItemDragsAlongTheListAndAQuickMoveScrolls) {
  // The list starts at y = 200, so a press at y = 350 is 150 into it, on the item with id 1. The
  // target lies above, which makes the drag run along the scrolling direction.
  build({{0, 200}, {200, 300}}, {{0, 0}, {200, 150}}, 0.3);
  down({100, 350});
  frames(12);  // 0.2 s: not yet a hold
  move({100, 300});
  EXPECT_FALSE(router.is_dragging());
  EXPECT_GT(scroll->scroll().y, 0);
  up({100, 300});
  // A quick move can leave the list gliding. Without this it could drift away from 0 during the
  // frames below, and another item might lie under the press.
  scroll->stop_gliding();
  scroll->set_scroll({0, 0});

  down({100, 350});
  // At 60 frames a second this is about 0.33 s, just past the hold time of 0.3 s.
  frames(20);
  move({100, 300});
  ASSERT_TRUE(router.is_dragging());
  move({100, 50});
  up({100, 50});
  EXPECT_EQ(got, std::vector<std::int64_t>{1});
  EXPECT_DOUBLE_EQ(scroll->scroll().y, 0);
}

}  // namespace
}  // namespace engine::test
