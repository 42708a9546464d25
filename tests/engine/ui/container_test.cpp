/*
 * Checks the rectangles that layout gives to controls: boxes, grids, anchors, labels that wrap,
 * and the fill ratio of a progress bar. Container tests set minimum sizes, call `update_layout`
 * and then read the rectangles back, since children are placed by that call. Anchor tests read
 * `global_rect` directly, without a layout pass. Expected numbers assume a viewport of 576 by
 * 1024.
 */
#include <string>
#include <vector>

#include "engine/2d/node2d.h"
#include "engine/ui/box_container.h"
#include "engine/ui/container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// Collects rectangles relative to the parent, so one assertion can compare a whole layout.
std::vector<Rect2> rects_of(const std::vector<Control*>& controls) {
  std::vector<Rect2> out;
  for (Control* c : controls) out.push_back(c->rect());
  return out;
}

// Adds one plain control per size, named C0, C1 and so on, and returns them in that order. The
// tree owns the controls; the returned pointers are just for looking at them.
template <class Box>
std::vector<Control*> fill(Box* box, const std::vector<Vector2>& sizes) {
  std::vector<Control*> out;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    auto* c = box->template add_child_new<Control>("C" + std::to_string(i));
    c->custom_minimum_size = sizes[i];
    out.push_back(c);
  }
  return out;
}

TEST_F(UiTest, BoxesStackVisibleChildrenByMinimumSize) {
  auto* column = place<VBoxContainer>({{10, 20}, {200, 500}});
  column->separation = 5;
  auto kids = fill(column, {{50, 30}, {80, 40}, {10, 10}});
  // A hidden child takes neither room nor a gap: the third child starts at 30 + 5 = 35, and the
  // minimum size is 50 wide, not 80, and 30 + 5 + 10 = 45 high.
  kids[1]->hide();
  update_layout(*tree.root());
  EXPECT_EQ(kids[0]->rect(), (Rect2{{0, 0}, {200, 30}}));
  EXPECT_EQ(kids[2]->rect(), (Rect2{{0, 35}, {200, 10}}));
  EXPECT_EQ(kids[2]->global_rect().position, (Vector2{10, 55}));
  EXPECT_EQ(column->minimum_size(), (Vector2{50, 45}));

  auto* row = place<HBoxContainer>({{0, 0}, {300, 60}});
  row->separation = 10;
  // Cells keep their minimum width and stretch to the row's height of 60. The second starts at 40
  // + 10 = 50, and the minimum width is 40 + 10 + 60 = 110.
  auto cells = fill(row, {{40, 20}, {60, 50}});
  update_layout(*tree.root());
  EXPECT_EQ(rects_of(cells), (std::vector<Rect2>{{{0, 0}, {40, 60}}, {{50, 0}, {60, 60}}}));
  EXPECT_EQ(row->minimum_size(), (Vector2{110, 50}));
}

TEST_F(UiTest, NestedContainersSizeFromTheInsideOut) {
  auto* column = place<VBoxContainer>({{0, 0}, {300, 600}});
  column->separation = 0;
  auto* row = column->add_child_new<HBoxContainer>("Row");
  row->separation = 0;
  // The taller cell sets the row's minimum height, 90, which in turn places the caption. The row
  // has to be measured before the column can place anything below it.
  fill(row, {{40, 70}, {40, 90}});
  auto* caption = column->add_child_new<Label>("Caption", "two\nlines");
  update_layout(*tree.root());
  EXPECT_EQ(row->rect(), (Rect2{{0, 0}, {300, 90}}));
  EXPECT_DOUBLE_EQ(caption->position().y, 90);
  EXPECT_DOUBLE_EQ(caption->size().y, 2 * caption->font_size * 1.2);
}

TEST_F(UiTest, GridFillsRowsOfColumns) {
  auto* grid = place<GridContainer>({{0, 0}, {500, 500}});
  grid->columns = 2;
  grid->h_separation = 4;
  grid->v_separation = 6;
  // A column is as wide as its widest cell and a row as high as its highest. The widths are 20 and
  // 30, so the second column starts at 20 + 4 = 24; the first row is 20 high, so the second starts
  // at 20 + 6 = 26.
  auto cells = fill(grid, {{10, 10}, {30, 20}, {20, 40}});
  update_layout(*tree.root());
  EXPECT_EQ(rects_of(cells), (std::vector<Rect2>{{{0, 0}, {20, 20}}, {{24, 0}, {30, 20}}, {{0, 26}, {20, 40}}}));
  EXPECT_EQ(grid->minimum_size(), (Vector2{54, 66}));
  // The third cell now lies below the other two: 10 + 6 + 20 + 6 = 42.
  grid->columns = 0;  // read as one column
  update_layout(*tree.root());
  EXPECT_EQ(cells[2]->rect().position, (Vector2{0, 42}));
}

// Offsets are left, top, right and bottom distances from the anchor lines. For centred_box the
// left edge is 576 / 2 - 50 = 238 and the top is 1024 / 2 - 25 = 487. A right edge that falls left
// of the left edge gives size zero, never a negative one.
struct AnchorCase {
  const char* name;
  Anchors anchors;
  Offsets offsets;
  Rect2 expected;  // global, under a 576x1024 viewport
};

class AnchorLayout : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorLayout, EdgesFollowTheirAnchorLines) {
  const AnchorCase& c = GetParam();
  auto* control = tree.root()->add_child_new<Control>();
  control->anchors = c.anchors;
  control->offsets = c.offsets;
  EXPECT_EQ(control->global_rect(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayout,
    ::testing::Values(AnchorCase{"top_left", anchors::kTopLeft, {10, 20, 110, 70}, {{10, 20}, {100, 50}}},
                      AnchorCase{"full_rect", anchors::kFullRect, {0, 0, 0, 0}, {{0, 0}, {576, 1024}}},
                      AnchorCase{"bottom_bar", anchors::kBottomWide, {0, -120, 0, 0}, {{0, 904}, {576, 120}}},
                      AnchorCase{"centred_box", anchors::kCenter, {-50, -25, 50, 25}, {{238, 487}, {100, 50}}},
                      AnchorCase{"inverted_is_empty", anchors::kTopLeft, {50, 50, 10, 10}, {{50, 50}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, SettingPositionKeepsAnchorsAndSize) {
  auto* panel = place<Control>({{0, 0}, {200, 100}});
  panel->anchors = anchors::kBottomWide;
  panel->offsets = {0, -100, 0, 0};
  // The anchors stay on the bottom line, so the new place is stored in the offsets: the top one
  // goes from -100 to 500 - 1024 = -524.
  panel->set_position({0, 500});
  EXPECT_EQ(panel->rect(), (Rect2{{0, 500}, {576, 100}}));
  EXPECT_DOUBLE_EQ(panel->offsets.top, 500 - 1024);
}

// A control lays out in whatever places it now: a control, a Node2D or the viewport, through plain
// nodes, also after it moved from one to another.
TEST_F(UiTest, ControlFollowsItsPlacerWhenMovedElsewhere) {
  auto* left = place<Control>({{10, 20}, {100, 200}});
  auto* world = tree.root()->add_child_new<Node2D>("World");
  world->position = {300, 400};
  auto* plain = left->add_child_new<Node>("Plain");
  auto* box = place<Control>({{5, 5}, {50, 50}}, plain);
  // The plain node in between has no rectangle, so `box` measures from `left`, whose bottom is at
  // 20 + 200 = 220. The top is then 220 - 10 = 210 and the width 100 - 1 - 1 = 98.
  box->anchors = anchors::kBottomWide;
  box->offsets = {1, -10, -1, 0};
  EXPECT_EQ(box->global_rect(), (Rect2{{11, 210}, {98, 10}}));

  // Only the left edge moves. The right one stays at 110, so `left` shrinks to 80 wide and `box`
  // to 78.
  left->offsets.left = 30;
  EXPECT_EQ(box->global_rect(), (Rect2{{31, 210}, {78, 10}}));

  // A Node2D gives a position but no size, so the viewport's size is used from the world's origin:
  // the top is 400 + 1024 - 10 = 1414 and the width 576 - 2 = 574.
  world->add_child(plain->remove_child(box));
  EXPECT_EQ(box->global_rect(), (Rect2{{301, 1414}, {574, 10}}));
  tree.root()->add_child(world->remove_child(box));
  EXPECT_EQ(box->global_rect(), (Rect2{{1, 1014}, {574, 10}}));
}

// At font size 20 a character is estimated 11 pixels wide and a line 24 pixels tall.
TEST(TextEstimate, WrapsLongLinesAtTheWidth) {
  struct Case {
    const char* text;
    double wrap_width;
    Vector2 size;
  };
  // A width of 55 holds five characters, so ten need two lines. A wrap width of 0 means no
  // wrapping, and one narrower than a character leaves "abc" on one line.
  for (Case c : {Case{"", 0, {0, 0}}, Case{"abcd", 0, {44, 24}}, Case{"ab\nabcdef", 0, {66, 48}},
                 Case{"abcdefghij", 55, {55, 48}}, Case{"abcdefghij\nab", 55, {55, 72}},
                 Case{"abc", 5, {33, 24}}}) {
    Vector2 size = estimate_text_size(c.text, 20, c.wrap_width);
    EXPECT_NEAR(size.x, c.size.x, 1e-9) << c.text << " at " << c.wrap_width;
    EXPECT_NEAR(size.y, c.size.y, 1e-9) << c.text << " at " << c.wrap_width;
  }
}

TEST_F(UiTest, WrappingLabelGrowsDownInAColumn) {
  auto* column = place<VBoxContainer>({{0, 0}, {110, 600}});
  // At 11 pixels a character, 110 pixels hold ten, so 40 characters wrap to four lines.
  auto* text = column->add_child_new<Label>("Description", std::string(40, 'x'));
  text->font_size = 20;
  text->autowrap = true;
  auto* below = column->add_child_new<Control>("Below");
  update_layout(*tree.root());
  update_layout(*tree.root());  // the wrap follows the width the first pass gave
  EXPECT_DOUBLE_EQ(text->size().y, 4 * 24);
  EXPECT_DOUBLE_EQ(below->position().y, 4 * 24 + column->separation);
}

struct RatioCase {
  double min, max, value, ratio;
};

TEST(ProgressBarTest, RatioStaysInsideTheBar) {
  // An empty or reversed range gives 0 instead of a division by zero or a negative ratio. The
  // product 1e300 * 1e300 overflows to infinity, which must not turn the ratio into NaN.
  for (RatioCase c : {RatioCase{0, 100, 25, 0.25}, RatioCase{0, 100, 150, 1}, RatioCase{0, 100, -5, 0},
                      RatioCase{50, 150, 100, 0.5}, RatioCase{10, 10, 10, 0}, RatioCase{10, 0, 5, 0},
                      RatioCase{0, 1e300 * 1e300, 5, 0}}) {
    ProgressBar bar;
    bar.min = c.min;
    bar.max = c.max;
    bar.value = c.value;
    EXPECT_DOUBLE_EQ(bar.ratio(), c.ratio) << c.min << ".." << c.max << " at " << c.value;
  }
}

}  // namespace
}  // namespace engine::test
