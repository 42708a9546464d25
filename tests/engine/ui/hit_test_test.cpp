#include <string>

#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

// Two overlapping controls, A added before B, both covering (50, 50).
struct OverlapCase {
  const char* name;
  int z_a, z_b;
  MouseFilter filter_a, filter_b;
  bool hide_b;
  const char* expected;  // "A", "B" or "" for none
};

class HitOrder : public UiTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(HitOrder, TopmostTakingControlWins) {
  const OverlapCase& c = GetParam();
  auto* a = place<ColorRect>({{0, 0}, {100, 100}}, nullptr, "A");
  auto* b = place<ColorRect>({{25, 25}, {100, 100}}, nullptr, "B");
  a->z_index = c.z_a;
  b->z_index = c.z_b;
  a->mouse_filter = c.filter_a;
  b->mouse_filter = c.filter_b;
  b->visible = !c.hide_b;
  Control* hit = router.control_at({50, 50});
  EXPECT_EQ(hit ? hit->name() : std::string(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitOrder,
    ::testing::Values(OverlapCase{"later_sibling_on_top", 0, 0, MouseFilter::Stop, MouseFilter::Stop, false, "B"},
                      OverlapCase{"higher_z_beats_order", 1, 0, MouseFilter::Stop, MouseFilter::Stop, false, "A"},
                      OverlapCase{"ignore_falls_through", 0, 0, MouseFilter::Stop, MouseFilter::Ignore, false, "A"},
                      OverlapCase{"pass_still_hit", 0, 0, MouseFilter::Stop, MouseFilter::Pass, false, "B"},
                      OverlapCase{"hidden_skipped", 0, 0, MouseFilter::Stop, MouseFilter::Stop, true, "A"},
                      OverlapCase{"nothing_takes", 0, 0, MouseFilter::Ignore, MouseFilter::Ignore, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ChildZIndexAddsToItsParents) {
  auto* low = place<ColorRect>({{0, 0}, {100, 100}}, nullptr, "Low");
  auto* child = place<ColorRect>({{0, 0}, {100, 100}}, low, "Child");
  auto* high = place<ColorRect>({{0, 0}, {100, 100}}, nullptr, "High");
  low->mouse_filter = MouseFilter::Ignore;
  low->z_index = 2;
  high->z_index = 1;
  EXPECT_EQ(router.control_at({10, 10}), child);
  child->z_index = -2;  // 2 - 2 = 0, under High's 1
  EXPECT_EQ(router.control_at({10, 10}), high);
}

TEST_F(UiTest, HiddenParentHidesItsChildren) {
  auto* window = place<Control>({{0, 0}, {200, 200}});
  auto* inside = place<ColorRect>({{0, 0}, {50, 50}}, window);
  EXPECT_EQ(router.control_at({10, 10}), inside);
  window->hide();
  EXPECT_EQ(router.control_at({10, 10}), nullptr);
  EXPECT_FALSE(inside->is_visible_in_tree());
}

TEST_F(UiTest, ScrollContainerClipsItsContent) {
  auto* scroll = place<ScrollContainer>({{0, 100}, {200, 100}});
  auto* list = place<Control>({{0, 0}, {200, 400}}, scroll);
  list->custom_minimum_size = {200, 400};
  auto* row_inside = place<ColorRect>({{0, 0}, {200, 50}}, list, "Inside");
  auto* row_clipped = place<ColorRect>({{0, 250}, {200, 50}}, list, "Clipped");
  EXPECT_EQ(router.control_at({10, 120}), row_inside);
  // The second row lies at y 350..400 on screen, below the view (100..200).
  EXPECT_NE(router.control_at({10, 360}), row_clipped);
  scroll->set_scroll({0, 200});
  EXPECT_EQ(router.control_at({10, 160}), row_clipped);
}

TEST_F(UiTest, PausedControlsTakeNoPointerUnlessTheyRunWhilePaused) {
  auto* below = place<ColorRect>({{0, 0}, {100, 100}}, nullptr, "Below");
  auto* dialog = place<ColorRect>({{0, 0}, {100, 100}}, nullptr, "Dialog");
  below->set_process_mode(ProcessMode::Always);
  tree.set_paused(true);
  EXPECT_EQ(router.control_at({10, 10}), below);
  dialog->set_process_mode(ProcessMode::Always);
  EXPECT_EQ(router.control_at({10, 10}), dialog);
}

// A press that lands on Pass controls climbs to the first parent that takes it; Labels ignore it.
class Recorder : public Control {
 public:
  using Control::Control;
  int downs = 0;

 protected:
  bool gui_input(const InputEvent& event) override {
    if (event.kind == InputEvent::Kind::PointerDown) ++downs;
    return false;
  }
};

TEST_F(UiTest, PassControlsHandTheEventToTheirParent) {
  auto* outer = place<Recorder>({{0, 0}, {200, 200}}, nullptr, "Outer");
  auto* middle = place<Recorder>({{0, 0}, {200, 200}}, outer, "Middle");
  auto* inner = place<Recorder>({{0, 0}, {200, 200}}, middle, "Inner");
  place<Label>({{0, 0}, {200, 200}}, inner, "Caption", "text");
  inner->mouse_filter = MouseFilter::Pass;
  middle->mouse_filter = MouseFilter::Stop;
  down({10, 10});
  EXPECT_EQ(inner->downs, 1);
  EXPECT_EQ(middle->downs, 1);
  EXPECT_EQ(outer->downs, 0);  // Middle stops it
  EXPECT_EQ(router.pressed_control(), middle);
  up({10, 10});
}

// Input that no control takes goes on to the nodes.
class UnhandledCatcher : public Node {
 public:
  int seen = 0;

 protected:
  bool unhandled_input(const InputEvent&) override {
    ++seen;
    return true;
  }
};

TEST_F(UiTest, PointerOutsideEveryControlReachesUnhandledInput) {
  auto* catcher = tree.root()->add_child_new<UnhandledCatcher>();
  place<ColorRect>({{0, 0}, {100, 100}});
  place<Label>({{200, 200}, {100, 100}}, nullptr, "Caption", "ignored");
  down({50, 50});
  up({50, 50});
  EXPECT_EQ(catcher->seen, 0);
  down({250, 250});
  up({250, 250});
  EXPECT_EQ(catcher->seen, 2);
}

}  // namespace
}  // namespace engine::test
