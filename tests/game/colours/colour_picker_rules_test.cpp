/*
 * Exercises the picker's rules directly on the chroma data and the global state, with no window
 * involved. colour_rows turns palettes and flags into rows, try_colour moves the selection,
 * buy_colour trades gems for ownership, and keep_owned_selection settles what remains on closing.
 * They share one map of selected and own flags per creep, so each test reads the outcome of one
 * call after another from that map.
 */
#include <gtest/gtest.h>

#include "engine/services/test_services.h"
#include "game/colours/colour_picker_rules.h"
#include "game/data/chromas_data.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "tests/game/state/state_fixture.h"

namespace game {
namespace {

class ColourPickerRulesTest : public StateTest {
 protected:
  ColourPickerRulesTest() { chromas = &chromas_data(services.tree); }
  CreepChromaStates& states(std::int64_t creep) { return chromas->get_data()[creep]; }
  // Collects the id of each selected colour, so comparing with a one-element list proves both
  // which colour is selected and that no other is.
  std::vector<std::int64_t> selected(std::int64_t creep) {
    std::vector<std::int64_t> out;
    for (const auto& [id, s] : states(creep))
      if (s.selected) out.push_back(id);
    return out;
  }

  ChromasData* chromas = nullptr;
};

TEST_F(ColourPickerRulesTest, RowsOfACreepWithOneColourAndOfOneWithTen) {
  std::vector<ColourRow> single = colour_rows(*chromas, 36);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].id, 1);
  EXPECT_TRUE(single[0].selected && single[0].owned);
  EXPECT_EQ(single[0].main, single[0].second);  // a 2-slot palette shows slot 1 twice

  std::vector<ColourRow> ten = colour_rows(*chromas, 41);
  ASSERT_EQ(ten.size(), 10u);
  for (std::size_t i = 0; i < ten.size(); ++i) {
    const ChromaPalette& palette = *chromas->get_colors_params().at(41).at(ten[i].id).alter_color;
    EXPECT_EQ(ten[i].id, static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(ten[i].main, palette[0]);
    // The second swatch is the last slot of the palette's first half, using integer division: 2
    // slots give index 0, the same as the main colour, and 8 slots give index 3.
    EXPECT_EQ(ten[i].second, palette[palette.size() / 2 - 1]);
    EXPECT_EQ(ten[i].selected, i == 0);
    EXPECT_EQ(ten[i].owned, i == 0);
  }
}

TEST_F(ColourPickerRulesTest, TryingLeavesExactlyOneSelectedAndOwnsNothing) {
  try_colour(states(41), 3);
  try_colour(states(41), 7);
  EXPECT_EQ(selected(41), std::vector<std::int64_t>{7});
  EXPECT_FALSE(states(41)[7].own);
}

struct BuyCase {
  const char* name;
  std::int64_t gems;
  bool bought;
  std::int64_t gems_after;
};

class Buy : public ColourPickerRulesTest, public ::testing::WithParamInterface<BuyCase> {};

// At 210 gems the purchase leaves 0, at 209 it is refused and nothing is spent, and at 1000 it
// leaves 790. The repeated call must return false in each case, either because the colour is owned
// or because the gems still fall short.
TEST_P(Buy, ChecksTheGemsThenSpendsAndOwns) {
  const BuyCase& c = GetParam();
  state->player_resources.gem = encrypt(c.gems);
  try_colour(states(41), 4);
  EXPECT_EQ(buy_colour(*state, states(41), 4), c.bought);
  EXPECT_EQ(state->get_gems(), c.gems_after);
  EXPECT_EQ(states(41)[4].own, c.bought);
  EXPECT_EQ(buy_colour(*state, states(41), 4), false);  // a second press buys nothing
  EXPECT_EQ(state->get_gems(), c.gems_after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Buy,
                         ::testing::Values(BuyCase{"exactly_210", 210, true, 0}, BuyCase{"only_209", 209, false, 209},
                                           BuyCase{"plenty", 1000, true, 790}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourPickerRulesTest, ClosingDropsATriedColourForTheOwnedOne) {
  states(41)[5].own = true;
  try_colour(states(41), 5);  // owned: selected and shown
  try_colour(states(41), 8);  // only tried
  // Colour 8 is selected but not owned, so the selection falls back to 5, the id passed in.
  keep_owned_selection(states(41), 5);
  EXPECT_EQ(selected(41), std::vector<std::int64_t>{5});

  try_colour(states(41), 1);  // an owned colour tried stays
  // The fallback id applies only when the selected colour is not owned: colour 1 is owned, so it
  // stays although 5 is passed.
  keep_owned_selection(states(41), 5);
  EXPECT_EQ(selected(41), std::vector<std::int64_t>{1});

  try_colour(states(41), 9);
  // With no colour to fall back to, the tried one is still dropped and nothing remains selected.
  keep_owned_selection(states(41), std::nullopt);
  EXPECT_TRUE(selected(41).empty());
}

}  // namespace
}  // namespace game
