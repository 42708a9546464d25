/*
 * Builds small control trees and checks which control a point belongs to, and where a press goes
 * from there. Some tests ask router.control_at directly, so they see the effect of order, z,
 * layer, visibility, clipping and pause without sending any input. Others push pointer events
 * through the fixture's helpers, each of which also steps the tree one frame, and then read
 * counters kept by the controls or nodes. The fixture gives each test a fresh tree, and placed
 * controls belong to that tree, so the raw pointers here are only borrowed.
 */
#include <optional>
#include <string>

#include "engine/2d/node2d.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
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
  // Unset means the control is given no layer of its own. The table ranks unset between -1 and 1.
  // The defaults let rows that don't test layers leave both out.
  std::optional<int> layer_a = {}, layer_b = {};
};

class HitOrder : public UiTest, public ::testing::WithParamInterface<OverlapCase> {};

// The probe point (50, 50) lies in both rectangles, A's 0..100 and B's 25..125, so position never
// decides a row; only the fields copied from the case do.
TEST_P(HitOrder, TopmostTakingControlWins) {
  const OverlapCase& c = GetParam();
  auto* a = place<ColorRect>({{0, 0}, {100, 100}}, nullptr, "A");
  auto* b = place<ColorRect>({{25, 25}, {100, 100}}, nullptr, "B");
  a->z_index = c.z_a;
  b->z_index = c.z_b;
  a->canvas_layer = c.layer_a;
  b->canvas_layer = c.layer_b;
  a->mouse_filter = c.filter_a;
  b->mouse_filter = c.filter_b;
  b->visible = !c.hide_b;
  Control* hit = router.control_at({50, 50});
  // A null hit becomes an empty string, which matches the "" of a row where no control takes the
  // point and keeps name() from being called on null.
  EXPECT_EQ(hit ? hit->name() : std::string(), c.expected);
}

// With equal z, B wins by being added later, so a row expecting "A" needs something to overrule
// that order. Layers are compared before z: in lower_layer_beats_nothing_above, B has z 5 but
// layer -1, and still loses to A with z 0 and no layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitOrder,
    ::testing::Values(OverlapCase{"later_sibling_on_top", 0, 0, MouseFilter::Stop, MouseFilter::Stop, false, "B"},
                      OverlapCase{"higher_z_beats_order", 1, 0, MouseFilter::Stop, MouseFilter::Stop, false, "A"},
                      OverlapCase{"ignore_falls_through", 0, 0, MouseFilter::Stop, MouseFilter::Ignore, false, "A"},
                      OverlapCase{"pass_still_hit", 0, 0, MouseFilter::Stop, MouseFilter::Pass, false, "B"},
                      OverlapCase{"hidden_skipped", 0, 0, MouseFilter::Stop, MouseFilter::Stop, true, "A"},
                      OverlapCase{"nothing_takes", 0, 0, MouseFilter::Ignore, MouseFilter::Ignore, false, ""},
                      OverlapCase{"higher_layer_beats_z", 0, 5, MouseFilter::Stop, MouseFilter::Stop, false, "A", 1, {}},
                      OverlapCase{"lower_layer_beats_nothing_above", 0, 5, MouseFilter::Stop, MouseFilter::Stop, false, "A", {}, -1},
                      OverlapCase{"same_layer_z_decides", 1, 0, MouseFilter::Stop, MouseFilter::Stop, false, "A", 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ChildZIndexAddsToItsParents) {
  auto* low = place<ColorRect>({{0, 0}, {100, 100}}, nullptr, "Low");
  auto* child = place<ColorRect>({{0, 0}, {100, 100}}, low, "Child");
  auto* high = place<ColorRect>({{0, 0}, {100, 100}}, nullptr, "High");
  // Low must be out of the running. Its own z stays 2, so once the child drops to 0 Low would
  // otherwise win over High's 1.
  low->mouse_filter = MouseFilter::Ignore;
  low->z_index = 2;
  high->z_index = 1;
  // Child's own z is 0, but with Low's 2 added it stands above High's 1, although High was added
  // later.
  EXPECT_EQ(router.control_at({10, 10}), child);
  child->z_index = -2;  // 2 - 2 = 0, under High's 1
  EXPECT_EQ(router.control_at({10, 10}), high);
}

TEST_F(UiTest, HiddenParentHidesItsChildren) {
  auto* window = place<Control>({{0, 0}, {200, 200}});
  auto* inside = place<ColorRect>({{0, 0}, {50, 50}}, window);
  EXPECT_EQ(router.control_at({10, 10}), inside);
  // Only the parent is hidden. The child's own flag isn't touched, so both checks below depend on
  // the parents being consulted.
  window->hide();
  EXPECT_EQ(router.control_at({10, 10}), nullptr);
  EXPECT_FALSE(inside->is_visible_in_tree());
}

TEST_F(UiTest, ScrollContainerClipsItsContent) {
  auto* scroll = place<ScrollContainer>({{0, 100}, {200, 100}});
  auto* list = place<Control>({{0, 0}, {200, 400}}, scroll);
  // Content 400 tall in a view 100 tall leaves 300 to scroll, so the offset of 200 used below is
  // within range.
  list->custom_minimum_size = {200, 400};
  auto* row_inside = place<ColorRect>({{0, 0}, {200, 50}}, list, "Inside");
  auto* row_clipped = place<ColorRect>({{0, 250}, {200, 50}}, list, "Clipped");
  EXPECT_EQ(router.control_at({10, 120}), row_inside);
  // The second row lies at y 350..400 on screen, below the view (100..200).
  EXPECT_NE(router.control_at({10, 360}), row_clipped);
  // Moves the second row from y 350..400 up to 150..200, inside the view, where the point at y 160
  // meets it.
  scroll->set_scroll({0, 200});
  EXPECT_EQ(router.control_at({10, 160}), row_clipped);
}

TEST_F(UiTest, PausedControlsTakeNoPointerUnlessTheyRunWhilePaused) {
  auto* below = place<ColorRect>({{0, 0}, {100, 100}}, nullptr, "Below");
  auto* dialog = place<ColorRect>({{0, 0}, {100, 100}}, nullptr, "Dialog");
  below->set_process_mode(ProcessMode::Always);
  tree.set_paused(true);
  // Dialog lies on top but is paused, so the point falls through to Below, which was set to run
  // before the pause.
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
    // Reports the event as not taken, so whether it climbs further depends on the mouse filter
    // alone.
    return false;
  }
};

// The press lands on Inner, since the Label over it is passed by. Inner's Pass filter sends it up
// to Middle, whose Stop filter ends the climb even though its gui_input returned false.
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
  // The press is held by the control that stopped it, not by the one under the finger.
  EXPECT_EQ(router.pressed_control(), middle);
  up({10, 10});
}

// Input that no control takes goes on to the nodes.
class UnhandledCatcher : public Node {
 public:
  int seen = 0;

 protected:
  // Counts events of whatever kind, so a press and its release add two.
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
  // The ColorRect took both the press and the release, so nothing was left over for the node.
  EXPECT_EQ(catcher->seen, 0);
  down({250, 250});
  up({250, 250});
  // The Label covers this point but ignores the pointer, so down and up both arrive: 0 + 2 = 2.
  EXPECT_EQ(catcher->seen, 2);
  // A picture (Pass) that nobody above takes the press for: the whole press goes on, release included.
  place<TextureRect>({{400, 400}, {100, 100}}, nullptr, "Picture");
  down({450, 450});
  move({480, 480});
  up({480, 480});
  // Down, move and up add three to the earlier two.
  EXPECT_EQ(catcher->seen, 5);
}

// A health bar over an actor: placed from the actor's position, hidden and raised with it.
TEST_F(UiTest, ControlsUnderANode2DFollowIt) {
  auto* actor = tree.root()->add_child_new<Node2D>("Actor");
  actor->position = {300, 400};
  auto* bar = place<ColorRect>({{-50, -60}, {100, 10}}, actor, "Bar");
  // The bar's offset is added to the actor's position: 300 - 50 = 250 and 400 - 60 = 340.
  EXPECT_EQ(bar->global_rect(), (Rect2{{250, 340}, {100, 10}}));
  auto* cover = place<ColorRect>({{0, 0}, {576, 1024}}, nullptr, "Cover");
  // Cover was added later and would win at equal z, so the actor's z has to reach the bar for the
  // next hit to be the bar.
  actor->z_index = 1;
  EXPECT_EQ(bar->effective_z_index(), 1);
  EXPECT_EQ(router.control_at({300, 345}), bar);
  cover->canvas_layer = 1;  // a HUD over the world takes the pointer whatever the actor's z
  EXPECT_EQ(router.control_at({300, 345}), cover);
  // Back to z deciding, where the bar would win again. Without this reset the last check would
  // pass on the layer alone and say nothing about hiding.
  cover->canvas_layer.reset();
  actor->hide();
  EXPECT_FALSE(bar->is_visible_in_tree());
  EXPECT_EQ(router.control_at({300, 345}), cover);
}

TEST_F(UiTest, OtherFingersWaitWhileOneIsDown) {
  auto* left = place<Button>({{0, 0}, {100, 100}}, nullptr, "Left");
  auto* right = place<Button>({{200, 0}, {100, 100}}, nullptr, "Right");
  int lefts = 0, rights = 0;
  left->pressed.connect([&] { ++lefts; });
  right->pressed.connect([&] { ++rights; });
  down({50, 50});
  // Sent as pointer 1, because down() and up() speak for pointer 0, which is still holding Left.
  send(InputEvent::Kind::PointerDown, {250, 50}, 1);
  send(InputEvent::Kind::PointerUp, {250, 50}, 1);
  EXPECT_FALSE(right->is_pressed_down());
  up({50, 50});
  // The second finger's press and release neither reach Right nor disturb the first finger's
  // click.
  EXPECT_EQ(lefts, 1);
  EXPECT_EQ(rights, 0);
}

// A lost release (the window lost the pointer) must not leave the old press hanging.
TEST_F(UiTest, NewPressOfTheSameFingerCancelsAStalePress) {
  auto* first = place<Button>({{0, 0}, {100, 100}}, nullptr, "First");
  auto* second = place<Button>({{200, 0}, {100, 100}}, nullptr, "Second");
  int firsts = 0, seconds = 0;
  first->pressed.connect([&] { ++firsts; });
  second->pressed.connect([&] { ++seconds; });
  down({50, 50});
  // Same pointer with no up() between: the router drops the press on First without a click and
  // starts a new one on Second.
  down({250, 50});
  EXPECT_FALSE(first->is_pressed_down());
  up({250, 50});
  EXPECT_EQ(firsts, 0);
  EXPECT_EQ(seconds, 1);
}

}  // namespace
}  // namespace engine::test
