#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/2d/draw_order.h"

namespace engine {
namespace {

// The one-number key the drawer sorts by keeps the order's own order, at the ends of both ranges too.
TEST(DrawOrderTest, TheSortKeyOrdersAsTheOrderDoes) {
  const std::vector<DrawOrder> orders = {
      {INT_MIN, INT_MIN}, {-1, INT_MAX}, {-1, 0}, {0, INT_MIN}, {0, -1}, {0, 0},
      {0, 1},             {0, INT_MAX},  {1, INT_MIN}, {1, -5}, {kTopCanvasLayer, INT_MIN}, {kTopCanvasLayer, INT_MAX},
  };
  for (const DrawOrder& a : orders) {
    for (const DrawOrder& b : orders) {
      EXPECT_EQ(a < b, a.sort_key() < b.sort_key()) << a.layer << "/" << a.z << " against " << b.layer << "/" << b.z;
    }
  }
}

}  // namespace
}  // namespace engine
