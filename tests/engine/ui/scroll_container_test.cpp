/*
 * Drives a vertical scroll view with drags, flicks, wheel steps and direct offsets, and checks
 * both the offset and which buttons were pressed. The ten rows make 1000 pixels of content in a
 * 400-pixel view, so the offset runs from 0 to 600, and row i starts on screen at y 100 + 100 * i
 * minus the offset. A press starts on a button and stays the button's until movement along the
 * scroll axis hands it to the view. Speeds follow from the fixture's helpers, which step one
 * sixtieth of a second per event.
 */
#include "engine/ui/scroll_container.h"

#include "engine/2d/node2d.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_testing.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// A 400-pixel view at y 100 over ten 100-pixel buttons in a column.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    scroll = place<ScrollContainer>({{0, 100}, {300, 400}});
    auto* column = place<VBoxContainer>({{0, 0}, {300, 0}}, scroll);
    // Keeps row tops on exact multiples of 100, which the coordinates in the tests rely on.
    column->separation = 0;
    for (int i = 0; i < 10; ++i) {
      auto* row = column->add_child_new<Button>("Row" + std::to_string(i));
      row->custom_minimum_size = {300, 100};
      // The index is captured by value, since the loop variable is gone when the signal fires.
      row->pressed.connect([this, i] { pressed_rows.push_back(i); });
      rows.push_back(row);
    }
  }
  ScrollContainer* scroll;
  std::vector<Button*> rows;
  std::vector<int> pressed_rows;
};

struct GestureCase {
  const char* name;
  Vector2 travel;  // from the press at (150, 150)
  // Expected vertical offset; dragging up makes it grow.
  double scrolled;
  std::vector<int> pressed;
};

class ScrollGesture : public ScrollTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(ScrollGesture, TapPressesAndDragScrolls) {
  const GestureCase& c = GetParam();
  Vector2 from{150, 150};
  down(from);
  // The travel is split in two moves, so a drag is seen passing through a middle point instead of
  // jumping to its end.
  move(from + c.travel * 0.5);
  move(from + c.travel);
  frames(30);  // held still: no glide afterwards
  up(from + c.travel);
  frames(30);
  EXPECT_DOUBLE_EQ(scroll->scroll().y, c.scrolled);
  EXPECT_EQ(pressed_rows, c.pressed);
  EXPECT_FALSE(rows[0]->is_pressed_down());
}

// The drag_up row expects the full 150, so the distance spent crossing the threshold is not lost.
// Dragging down at the top moves nothing yet still costs the button its press. The sideways
// release, at (230, 150), is still on row 0 and counts as a tap.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollGesture,
                         ::testing::Values(GestureCase{"tap", {0, 0}, 0, {0}},
                                           GestureCase{"jitter_below_threshold", {3, -6}, 0, {0}},
                                           GestureCase{"drag_up_scrolls", {0, -150}, 150, {}},
                                           GestureCase{"drag_down_at_top_scrolls_nothing", {0, 150}, 0, {}},
                                           GestureCase{"sideways_stays_a_press", {80, 0}, 0, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollTest, ScrollCancelsTheHeldButton) {
  int ups = 0;
  rows[0]->button_up.connect([&] { ++ups; });
  down({150, 150});
  EXPECT_TRUE(rows[0]->is_pressed_down());
  move({150, 100});
  EXPECT_FALSE(rows[0]->is_pressed_down());
  // Losing the press to the scroll emits button_up once; the real release below must not emit it
  // again.
  EXPECT_EQ(ups, 1);
  up({150, 100});
  EXPECT_EQ(ups, 1);
}

TEST_F(ScrollTest, FlickGlidesThenStopsAndTouchStopsIt) {
  down({150, 450});
  for (int i = 1; i <= 5; ++i) move({150, 450 - 30.0 * i});  // 1800 px/s upward
  up({150, 300});
  // Read after up(), which has itself stepped a frame, so the growth measured next comes from the
  // glide alone.
  double at_release = scroll->scroll().y;
  EXPECT_TRUE(scroll->is_gliding());
  frames(5);
  double gliding = scroll->scroll().y;
  EXPECT_GT(gliding, at_release);
  // A touch during the glide stops it and presses nothing.
  down({150, 150});
  up({150, 150});
  EXPECT_FALSE(scroll->is_gliding());
  EXPECT_TRUE(pressed_rows.empty());
  double stopped = scroll->scroll().y;
  frames(10);
  EXPECT_DOUBLE_EQ(scroll->scroll().y, stopped);
}

TEST_F(ScrollTest, GlideEndsByFrictionWithinTheContent) {
  ui_testing::drag(tree, {150, 490}, {150, 110}, 4);  // a fast flick: 95 px a frame
  // Four seconds of frames, enough for friction to end the glide.
  frames(240);
  EXPECT_FALSE(scroll->is_gliding());
  EXPECT_LE(scroll->scroll().y, scroll->max_scroll().y);
  EXPECT_DOUBLE_EQ(scroll->max_scroll().y, 600);
}

TEST_F(ScrollTest, WheelStepsWithinBounds) {
  wheel({150, 300}, -2);  // toward the user: down the list
  EXPECT_DOUBLE_EQ(scroll->scroll().y, 2 * scroll->wheel_step);
  wheel({150, 300}, 5);
  EXPECT_DOUBLE_EQ(scroll->scroll().y, 0);
  wheel({150, 300}, -100);
  EXPECT_DOUBLE_EQ(scroll->scroll().y, 600);
  // An upward step would move the offset down from 600 if it reached the view, so the unchanged
  // value shows it did not.
  wheel({500, 800}, 1);  // outside the view
  EXPECT_DOUBLE_EQ(scroll->scroll().y, 600);
}

TEST_F(ScrollTest, ScrolledRowsAreTheOnesPressed) {
  scroll->set_scroll({0, 250});
  // The view's top (y 100) now shows row 2 from its middle.
  ui_testing::click_at(tree, {150, 120});
  // The click is 20 pixels below the view's top, so it meets content at 250 + 20 = 270, within row
  // 2's 200..300.
  EXPECT_EQ(pressed_rows, (std::vector<int>{2}));
}

TEST_F(ScrollTest, ShorterContentDoesNotScroll) {
  // Three rows stay visible, 300 pixels in a view of 400, so there is nothing to scroll.
  for (std::size_t i = 3; i < rows.size(); ++i) rows[i]->hide();
  down({150, 350});
  move({150, 150});
  up({150, 150});
  EXPECT_DOUBLE_EQ(scroll->scroll().y, 0);
  EXPECT_FALSE(scroll->can_scroll(true));
}

TEST_F(ScrollTest, ShrinkingContentPullsTheScrollBack) {
  scroll->set_scroll({0, 600});
  for (std::size_t i = 5; i < rows.size(); ++i) rows[i]->queue_free();
  // The frame lets the queued rows go, and the layout pass then settles the shorter content. From
  // here on rows[5] and later must not be used.
  frames(1);
  update_layout(*tree.root());
  // Five rows make 500 pixels, so the largest offset falls from 600 to 500 - 400 = 100.
  EXPECT_DOUBLE_EQ(scroll->scroll().y, 100);
  EXPECT_DOUBLE_EQ(rows[4]->global_rect().end().y, 500);  // the last row ends at the view's bottom
}

// A sideways shelf inside the vertical list: each drag moves the list that scrolls along it.
TEST_F(ScrollTest, NestedListsTakeTheDragAlongTheirAxis) {
  auto* shelf = rows[1]->add_child_new<ScrollContainer>("Shelf");
  shelf->set_rect({{0, 0}, {300, 100}});
  shelf->vertical_enabled = false;
  shelf->horizontal_enabled = true;
  auto* strip = shelf->add_child_new<HBoxContainer>("Strip");
  // Six cards of 100 in a shelf 300 wide leave at least 300 to scroll, so the 200-pixel drag isn't
  // cut short.
  for (int i = 0; i < 6; ++i) strip->add_child_new<Button>("Card" + std::to_string(i))->custom_minimum_size = {100, 100};
  ui_testing::drag(tree, {250, 250}, {50, 250});
  EXPECT_DOUBLE_EQ(shelf->scroll().x, 200);
  EXPECT_DOUBLE_EQ(scroll->scroll().y, 0);
  ui_testing::drag(tree, {150, 250}, {150, 150});
  EXPECT_DOUBLE_EQ(scroll->scroll().y, 100);
  EXPECT_DOUBLE_EQ(shelf->scroll().x, 200);
}

// A card's sprite inside a row moves and hides with the list.
TEST_F(ScrollTest, SpritesInRowsFollowTheScroll) {
  auto* sprite = rows[2]->add_child_new<Node2D>("Sprite");
  sprite->position = {150, 50};
  // Rows get their places from layout, so the sprite's position is read only after a pass: row 2's
  // top at 300 plus 50 is 350.
  update_layout(*tree.root());
  EXPECT_EQ(sprite->global_position(), (Vector2{150, 350}));
  scroll->set_scroll({0, 120});
  // No frame or layout call comes between, so a new offset shows in positions at once: 350 - 120 =
  // 230.
  EXPECT_EQ(sprite->global_position(), (Vector2{150, 230}));
  rows[2]->hide();
  EXPECT_FALSE(sprite->is_visible_in_tree());
}

}  // namespace
}  // namespace engine::test
