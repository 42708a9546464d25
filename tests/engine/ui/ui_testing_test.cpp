/*
 * Checks that the press helper clicks a button found by path and returns false, with no click,
 * when the path is missing or the button is covered or hidden.
 */
#include "engine/ui/ui_testing.h"

#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

TEST_F(UiTest, PressFindsByPathAndRefusesCoveredButtons) {
  auto* menu = place<Control>({{0, 824}, {576, 200}}, nullptr, "Menu");
  auto* shop = place<Button>({{0, 0}, {100, 100}}, menu, "Shop");
  int presses = 0;
  shop->pressed.connect([&] { ++presses; });
  EXPECT_TRUE(ui_testing::press(tree, "Menu/Shop"));
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(ui_testing::press(tree, "Menu/Missing"));

  auto* cover = place<ColorRect>({{0, 824}, {576, 200}}, nullptr, "Cover");
  EXPECT_FALSE(ui_testing::press(shop));
  // The cover goes first, so the next refusal can only come from the button being hidden.
  cover->hide();
  shop->hide();
  EXPECT_FALSE(ui_testing::press(shop));
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace engine::test
