/*
 * Checks when a button reports down, up and pressed, and which picture a texture button shows. The
 * fixture places one button and counts its signals; the tests then feed pointer events at viewport
 * positions and compare the counts. Most cases break a press off halfway, by moving away,
 * disabling, hiding, pausing or freeing the button.
 */
#include "engine/ui/button.h"

#include <string>

#include "ui_fixture.h"

namespace engine::test {
namespace {

// The button covers x 100 to 200 and y 100 to 150, so {150, 125}, used throughout, is its centre.
class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    button = place<Button>({{100, 100}, {100, 50}}, nullptr, "Ok", "OK");
    button->pressed.connect([this] { ++presses; });
    button->button_down.connect([this] { ++downs; });
    button->button_up.connect([this] { ++ups; });
  }
  Button* button;
  int presses = 0, downs = 0, ups = 0;
};

// The three counts are the signals expected after one press at the centre and a release at
// `release_at`.
struct ReleaseCase {
  const char* name;
  Vector2 release_at;
  bool disabled;
  int presses, downs, ups;
};

class ButtonRelease : public ButtonTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ButtonRelease, PressedFiresOnlyOnReleaseInside) {
  const ReleaseCase& c = GetParam();
  button->disabled = c.disabled;
  down({150, 125});
  EXPECT_EQ(button->is_pressed_down(), !c.disabled);
  EXPECT_EQ(presses, 0);
  // The pointer moves before it is released, as a real one would, so the button sees it leave in
  // the moved_out case. That case still expects one `button_up`, because the button did go down.
  send(InputEvent::Kind::PointerMove, c.release_at);
  up(c.release_at);
  EXPECT_EQ(presses, c.presses);
  EXPECT_EQ(downs, c.downs);
  EXPECT_EQ(ups, c.ups);
  EXPECT_FALSE(button->is_pressed_down());
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonRelease,
                         ::testing::Values(ReleaseCase{"inside", {160, 130}, false, 1, 1, 1},
                                           ReleaseCase{"moved_out", {300, 300}, false, 0, 1, 1},
                                           ReleaseCase{"disabled", {160, 130}, true, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ReleaseOverAnotherButtonPressesNeither) {
  auto* other = place<Button>({{300, 100}, {100, 50}}, nullptr, "Other");
  int other_presses = 0;
  other->pressed.connect([&] { ++other_presses; });
  down({150, 125});
  up({350, 125});
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(other_presses, 0);
}

TEST_F(ButtonTest, DisablingWhileHeldCancelsThePress) {
  down({150, 125});
  // Disabling takes away the press but not the `button_up`, so whatever reacted to `button_down`
  // can still undo its effect.
  button->disabled = true;
  up({150, 125});
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(ups, 1);
}

TEST_F(ButtonTest, HidingOrPausingWhileHeldCancelsThePress) {
  // The first round hides the button and the second pauses the tree. Both are undone at the end of
  // each round, so the second starts from a usable button and `ups` grows by one per round.
  for (bool pause : {false, true}) {
    down({150, 125});
    if (pause)
      tree.set_paused(true);
    else
      button->hide();
    up({150, 125});
    tree.set_paused(false);
    button->show();
  }
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(ups, 2);
  EXPECT_FALSE(button->is_pressed_down());
}

TEST_F(ButtonTest, ToggleModeFlipsOnEachPress) {
  button->toggle_mode = true;
  std::vector<bool> seen;
  button->toggled.connect([&](bool on) { seen.push_back(on); });
  // Starting from off, three presses give on, off, on, and leave the button on.
  for (int i = 0; i < 3; ++i) {
    down({150, 125});
    up({150, 125});
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(button->button_pressed);
  EXPECT_EQ(presses, 3);
}

TEST_F(ButtonTest, HandlerMayFreeTheButton) {
  // The removed node is not kept, so the button is destroyed while its own `pressed` signal is
  // still being sent.
  button->pressed.connect([this] { button->parent()->remove_child(button); });
  down({150, 125});
  up({150, 125});
  EXPECT_EQ(tree.root()->child_count(), 0u);
  down({150, 125});  // nothing left there; must not touch the freed button
  up({150, 125});
}

TEST_F(UiTest, TextureButtonPicksThePictureOfItsState) {
  auto* b = place<TextureButton>({{0, 0}, {100, 100}});
  b->texture_normal = "n.png";
  b->texture_pressed = "p.png";
  b->texture_hover = "h.png";
  EXPECT_EQ(b->current_texture(), "n.png");
  move({50, 50});
  EXPECT_TRUE(b->is_hovered());
  EXPECT_EQ(b->current_texture(), "h.png");
  down({50, 50});
  EXPECT_EQ(b->current_texture(), "p.png");
  up({50, 50});
  // The pointer is still over the button, so this also shows that the disabled state outranks
  // hover.
  b->disabled = true;
  EXPECT_EQ(b->current_texture(), "n.png");  // no disabled picture given: falls back to normal
  b->texture_disabled = "d.png";
  EXPECT_EQ(b->current_texture(), "d.png");
  move({300, 300});
  EXPECT_FALSE(b->is_hovered());
}

}  // namespace
}  // namespace engine::test
