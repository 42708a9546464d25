#include "engine/render/viewport.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

struct FitCase {
  Vector2 window;
  Rect2 area;
  double scale;
};

TEST(Viewport, FitsCentredWithBarsOnTheSpareSides) {
  const FitCase cases[] = {
      {{576, 1024}, {{0, 0}, {576, 1024}}, 1.0},        // exact
      {{288, 512}, {{0, 0}, {288, 512}}, 0.5},          // smaller, same shape
      {{1000, 1024}, {{212, 0}, {576, 1024}}, 1.0},     // wide: bars left and right
      {{576, 2048}, {{0, 512}, {576, 1024}}, 1.0},      // tall: bars above and below
      {{1152, 4096}, {{0, 1024}, {1152, 2048}}, 2.0},   // larger
  };
  for (const FitCase& c : cases) {
    Letterbox box = fit_viewport(kViewportSize, c.window);
    EXPECT_EQ(box.area, c.area) << c.window.x << "x" << c.window.y;
    EXPECT_DOUBLE_EQ(box.scale, c.scale);
  }
}

TEST(Viewport, WindowPointsMapBackToLogicalOnes) {
  Letterbox box = fit_viewport(kViewportSize, {1000, 512});  // scale 0.5, bars of 356 px
  EXPECT_EQ(window_to_logical(box, {356, 0}), (Vector2{0, 0}));
  EXPECT_EQ(window_to_logical(box, {500, 256}), (Vector2{288, 512}));
  EXPECT_LT(window_to_logical(box, {10, 10}).x, 0);  // on a bar: outside the viewport
}

TEST(Viewport, EmptyWindowGivesNoScaleAndPointsPassThrough) {
  Letterbox box = fit_viewport(kViewportSize, {0, 0});
  EXPECT_EQ(box.scale, 0);
  EXPECT_EQ(window_to_logical(box, {5, 6}), (Vector2{5, 6}));
}

}  // namespace
}  // namespace engine
