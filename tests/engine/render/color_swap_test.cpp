/*
 * Checks the colour replacement applied to pictures: exact matching, which slot wins, and the text
 * key that identifies a swap. Pairs go in by slot number, then the tests look at the resulting
 * pixels, rules or key.
 */
#include "engine/render/color_swap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Color kPink{1.0, 0.75, 0.8};  // the swap's neutral pair colour

// append_key adds to the string it is given, so each key starts from an empty one.
std::string key_of(const ColorSwap& swap) {
  std::string key;
  swap.append_key(key);
  return key;
}

TEST(ColorSwap, ReplacesExactColoursAndKeepsAlpha) {
  ColorSwap swap;
  swap.add(1, Color::rgb8(10, 20, 30), Color::rgb8(200, 100, 50));
  EXPECT_EQ(swap.apply(Rgba8{10, 20, 30, 128}), (Rgba8{200, 100, 50, 128}));
  EXPECT_EQ(swap.apply(Rgba8{10, 20, 31, 255}), (Rgba8{10, 20, 31, 255}));  // one step off: untouched
}

TEST(ColorSwap, PairsOfOneColourChangeNothing) {
  ColorSwap swap;
  // A pair whose two colours match leaves no rule, so filling all these slots still equals an
  // empty swap.
  for (int slot = 1; slot <= 21; ++slot) swap.add(slot, kPink, kPink);
  EXPECT_TRUE(swap.empty());
  EXPECT_EQ(key_of(swap), "");
  EXPECT_EQ(swap.apply(to_rgba8(kPink)), to_rgba8(kPink));
}

TEST(ColorSwap, LowestPairWinsAndASlotSetTwiceKeepsTheLastColours) {
  ColorSwap swap;
  swap.add(3, Color::rgb8(1, 1, 1), Color::rgb8(3, 3, 3));
  swap.add(2, Color::rgb8(1, 1, 1), Color::rgb8(2, 2, 2));
  // Slot 2 wins although slot 3 was added first: slot number decides, not call order.
  EXPECT_EQ(swap.apply(Rgba8{1, 1, 1, 255}), (Rgba8{2, 2, 2, 255}));
  // Slot 2 now matches another colour, which lets slot 3 take over (1, 1, 1).
  swap.add(2, Color::rgb8(9, 9, 9), Color::rgb8(8, 8, 8));
  ASSERT_EQ(swap.rules().size(), 2u);
  EXPECT_EQ(swap.apply(Rgba8{1, 1, 1, 255}), (Rgba8{3, 3, 3, 255}));
  EXPECT_EQ(swap.apply(Rgba8{9, 9, 9, 255}), (Rgba8{8, 8, 8, 255}));
}

TEST(ColorSwap, KeyTellsSwapsApart) {
  ColorSwap a, b, c;
  a.add(1, Color::rgb8(1, 2, 3), Color::rgb8(4, 5, 6));
  // Differs from the first swap in one channel of the target colour, by one step.
  b.add(1, Color::rgb8(1, 2, 3), Color::rgb8(4, 5, 7));
  c.add(1, Color::rgb8(1, 2, 3), Color::rgb8(4, 5, 6));
  EXPECT_NE(key_of(a), key_of(b));
  EXPECT_EQ(key_of(a), key_of(c));

  // The same pairs set in another order are the same swap.
  ColorSwap forward, backward;
  forward.add(1, Color::rgb8(1, 2, 3), Color::rgb8(4, 5, 6));
  forward.add(7, Color::rgb8(7, 8, 9), Color::rgb8(1, 1, 1));
  backward.add(7, Color::rgb8(7, 8, 9), Color::rgb8(1, 1, 1));
  backward.add(1, Color::rgb8(1, 2, 3), Color::rgb8(4, 5, 6));
  EXPECT_EQ(key_of(forward), key_of(backward));
  EXPECT_NE(key_of(forward), key_of(a));
}

}  // namespace
}  // namespace engine
