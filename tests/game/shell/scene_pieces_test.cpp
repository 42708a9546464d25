// The shared scene pieces: the wipes, the backdrop, the backgrounds, the header, the path
// decoration and the help window.

#include "engine/2d/path2d.h"
#include "engine/services/audio_stream_player.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_testing.h"
#include "game/state/faq.h"
#include "game/ui/backdrops.h"
#include "game/ui/transitions.h"
#include "shell_fixture.h"

namespace game {
namespace {

// Adds each piece to the root of a fresh tree, advances it by frames and reads the nodes' fields
// back. Pieces with settings are built first, get their fields set and only then move into the
// tree, because they take their look from those fields on entering. The wipes end by freeing
// themselves, so a NodeRef tells whether one is still alive. Frame counts matter: a check near the
// end of a wipe must run on the last frames before the node is gone.
class ScenePiecesTest : public ShellTest {};

TEST_F(ScenePiecesTest, BlackWipeSlidesAwayAndFreesItself) {
  for (bool right : {true, false}) {
    auto made = std::make_unique<FullBlackToTransition>();
    made->right_direction = right;
    auto* wipe = tree.root()->add_child(std::move(made));
    // The tree owns the wipe and the wipe frees itself, so the raw pointers may be read only while
    // this reference still holds.
    engine::NodeRef<FullBlackToTransition> ref(wipe);
    BlackCover* cover = wipe->effect();
    step();
    double early = cover->rect_position_x;
    EXPECT_LT(std::abs(early), 5) << right;
    // Together with the first step this makes 29 frames, when the cover has moved almost a full
    // width of 575 to the right or to the left; three more end it.
    step(28);  // just short of the end
    double end = right ? 575 : -575;
    EXPECT_NEAR(cover->rect_position_x, end, 10) << right;
    // The animated value and the laid-out offset must agree to within 10, so the position checked
    // above is also where the cover sits.
    EXPECT_NEAR(cover->offsets.left, cover->rect_position_x, 10) << right;
    step(3);
    EXPECT_FALSE(ref) << right;
  }
}

TEST_F(ScenePiecesTest, StretchWipeGrowsFromItsEdge) {
  for (bool right : {true, false}) {
    auto made = std::make_unique<TrasitionEffect>();
    made->right_direction = right;
    auto* wipe = tree.root()->add_child(std::move(made));
    engine::NodeRef<TrasitionEffect> ref(wipe);
    StretchBand* band = wipe->effect();
    step();
    // The band starts beyond the left edge when it grows to the right, and at the right edge, 575,
    // when it grows to the left.
    EXPECT_EQ(band->start_x, right ? -160 : 575);
    services.step(118);  // just short of the end: the frame that reaches two seconds frees the wipe
    ASSERT_TRUE(ref) << right;
    // The sign of the scale carries the direction, so the size is checked without it and the sign
    // by itself.
    EXPECT_NEAR(std::abs(band->x_scale), 4.8, 0.01) << right;
    EXPECT_EQ(band->x_scale > 0, right);
    // Spanning the screen at the end, from its own edge.
    EXPECT_LE(band->offsets.left, 0) << right;
    EXPECT_GE(band->offsets.right, 575) << right;
    step(3);
    EXPECT_FALSE(ref) << right;
  }
}

TEST_F(ScenePiecesTest, BackdropOpacityAndHeight) {
  struct Case {
    double alpha;
    bool very_dark, full;
    double shown_alpha, height;
  };
  // The second case asks for 0.3 and shows 0.9, since very_dark overrides alpha; the third shows
  // that full changes only the height, from 964 to 1024.
  const Case cases[] = {{0.56, false, false, 0.56, 964}, {0.3, true, false, 0.9, 964}, {0.56, false, true, 0.56, 1024}};
  for (const Case& c : cases) {
    auto made = std::make_unique<Black>();
    made->alpha = c.alpha;
    made->very_dark = c.very_dark;
    made->full = c.full;
    Black* black = tree.root()->add_child(std::move(made));
    // Read with no step in between: the colour and the size must be settled as soon as the node is
    // in the tree.
    EXPECT_DOUBLE_EQ(black->color.a, c.shown_alpha);
    EXPECT_DOUBLE_EQ(black->size().y, c.height);
  }
}

TEST_F(ScenePiecesTest, BackgroundsKeepTheirBottom) {
  auto* fixed = tree.root()->add_child_new<DefaultBackGround>();
  auto made = std::make_unique<backgroundResponsive>();
  made->value = 400;
  auto* responsive = tree.root()->add_child(std::move(made));
  step();
  // The bottom piece sits its own height above 1024: 724 for the fixed 300, and 624 for the value
  // of 400 set above.
  EXPECT_DOUBLE_EQ(fixed->bottom()->position().y, 1024 - 300);
  EXPECT_DOUBLE_EQ(responsive->bottom()->position().y, 1024 - 400);
}

TEST_F(ScenePiecesTest, HeaderAndHelpItemsShowTheirTranslations) {
  auto header = std::make_unique<Header>();
  header->title = "BOTTOM_MENU_SHOP";
  EXPECT_EQ(tree.root()->add_child(std::move(header))->title_label()->text, "Shop");
  // An entry is a pair of translation keys, the title first and the description second; the labels
  // must show the translated text.
  auto* faq = tree.root()->add_child_new<FAQ>(std::vector<FAQ::Entry>{{"BOTTOM_MENU_RUNES", "PROMO_CODE"}});
  auto* item = faq->get_node<FAQItem>("Panel/Items/FAQItem");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->title_label()->text, "Runes");
  EXPECT_EQ(item->description_label()->text, services.translation().tr("PROMO_CODE"));
}

TEST_F(ScenePiecesTest, HelpWindowHidesAndShowsAgainWithoutItsOpeningSound) {
  // The player has to be in the tree before the window, because the window starts it while being
  // added: playing is read with no step after that.
  auto* opening = tree.root()->add_child_new<engine::AudioStreamPlayer>("WindowOpen", "Sounds/open.ogg", 2);
  opening->add_to_group("sound_effects");
  auto* faq = tree.root()->add_child_new<FAQ>(std::vector<FAQ::Entry>{{"BOTTOM_MENU_RUNES", "PROMO_CODE"}});
  EXPECT_TRUE(opening->playing());
  // Stopped by hand, so that a second start on showing the window again would be seen below.
  opening->stop();
  step();
  ASSERT_TRUE(engine::ui_testing::press(faq->close_button()));
  // Closing hides the window and keeps the node, which is why the same pointer can be shown again
  // with its items.
  EXPECT_FALSE(faq->visible);
  faq->show();
  step();
  EXPECT_FALSE(opening->playing());
  EXPECT_NE(faq->get_node("Panel/Items/FAQItem"), nullptr);
}

TEST_F(ScenePiecesTest, FollowRunsAlongItsPath) {
  auto* path = tree.root()->add_child_new<engine::Path2D>();
  path->set_points({{0, 0}, {1000, 0}});
  auto* follow = path->add_child_new<Follow>();
  // One frame of half a second moves the follower 125 along a path 1000 long.
  services.step(1, 0.5);
  EXPECT_NEAR(follow->offset(), 125, 1e-6);
}

TEST_F(ScenePiecesTest, RegisteredScenesAreNamedAfterTheirPath) {
  const char* paths[] = {"Scenes/IdleReward", "Scenes/GiftWindow",   "Scenes/PromoCode",
                         "Scenes/ResetCountDown", "Scenes/Resources", "Scenes/FAQ",
                         "Scenes/FAQItem", "Scenes/FullBlackToTransition", "Scenes/TrasitionEffect",
                         "Scenes/TrasitionShader", "Scenes/Black", "Scenes/DefaultBackGround",
                         "Scenes/backgroundResponsive", "Scenes/Header"};
  for (const char* path : paths) {
    // The scene is made but never enters the tree, so the unique pointer frees it at the end of
    // each turn.
    std::unique_ptr<engine::Node> scene = tree.scenes().instance(path);
    ASSERT_NE(scene, nullptr) << path;
    EXPECT_EQ("Scenes/" + scene->name(), path);
  }
}

}  // namespace
}  // namespace game
