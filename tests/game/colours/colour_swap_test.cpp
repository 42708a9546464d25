/*
 * Checks how a creep's colour becomes from and to pairs for the sprite's colour swap. The base
 * palette supplies the from side and the chosen colour's palette the to side, slot by slot. Most
 * tests start from parameters filled with a marker colour, which shows the pairs a call wrote and
 * the ones it left alone. The later tests add the step before that, picking the colour to show
 * from a creep's selected and own flags.
 */
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "game/colours/colour_swap.h"
#include "game/data/chroma_catalogue.h"
#include "game/data/chroma_document.h"

namespace game {
namespace {

// A pair no rule ever writes, to see which pairs a swap left alone.
constexpr engine::Color kUntouched{0.1, 0.2, 0.3, 1.0};

// Parameter names count from 1 (from_1, to_1) while pairs() counts from 0, so from_1 is read back
// as pairs()[0].from.
engine::ColorSwapParams untouched_params() {
  engine::ColorSwapParams params;
  for (int i = 1; i <= engine::ColorSwapParams::kPairs; ++i) {
    params.set("from_" + std::to_string(i), kUntouched);
    params.set("to_" + std::to_string(i), kUntouched);
  }
  return params;
}

// Only for text that palette_color can read; the result is dereferenced without a check.
engine::Color hex(const std::string& text) { return *palette_color(text); }

TEST(ColourSwap, PairsFollowTheBaseAndTheColoursPalettes) {
  struct Case {
    std::int64_t creep, color;
    // Counts the leading pairs that must be written. With 2, indexes 0 and 1 hold palette colours
    // and index 2 onwards must still hold the marker.
    std::size_t pairs_set;
  };
  const Case cases[] = {
      {1, 2, 8},   // Goblin: an 8-slot palette
      {16, 2, 2},  // Leaf: a 2-slot palette sets pairs 1 and 2 only
      {19, 2, 2},
      {8, 2, 21},  // Skel King: the longest palette sets every pair
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.creep);
    engine::ColorSwapParams params = untouched_params();
    ASSERT_TRUE(apply_color_swap(params, c.creep, c.color));
    const ChromaPalette& base = *chroma_catalogue().base_color.at(c.creep);
    const ChromaPalette& colour = *chroma_catalogue().colors.at(c.creep).at(c.color).alter_color;
    for (std::size_t i = 0; i < engine::ColorSwapParams::kPairs; ++i) {
      const engine::ColorSwapPair& pair = params.pairs()[i];
      if (i < c.pairs_set) {
        EXPECT_EQ(pair.from, hex(base[i])) << "pair " << i + 1;
        EXPECT_EQ(pair.to, hex(colour[i])) << "pair " << i + 1;
      } else {
        EXPECT_EQ(pair.from, kUntouched) << "pair " << i + 1;
        EXPECT_EQ(pair.to, kUntouched) << "pair " << i + 1;
      }
    }
  }
}

TEST(ColourSwap, TheFirstColourAndTheResetChangeNothing) {
  for (std::int64_t creep : {1, 8, 36, 45}) {
    engine::ColorSwapParams params;
    ASSERT_TRUE(apply_color_swap(params, creep, 1));
    // Colour 1 is the base look, so each pair maps a colour to itself and the swap has no visible
    // effect.
    for (const engine::ColorSwapPair& pair : params.pairs()) EXPECT_EQ(pair.from, pair.to) << creep;
  }
  engine::ColorSwapParams params;
  // Writes real pairs first, so the reset has something to clear.
  apply_color_swap(params, 8, 3);
  reset_color_swap(params);
  for (const engine::ColorSwapPair& pair : params.pairs()) {
    EXPECT_EQ(pair.from, kNeutralSwapColor);
    EXPECT_EQ(pair.to, kNeutralSwapColor);
  }
}

TEST(ColourSwap, AColourNamedTwiceInTheBaseGivesTwoPairsFromOneColour) {
  engine::ColorSwapParams params;
  ASSERT_TRUE(apply_color_swap(params, 19, 2));
  const ChromaPalette& base = *chroma_catalogue().base_color.at(19);
  // Guards the premise: if the catalogue stopped repeating this base colour, the check below would
  // no longer test anything.
  ASSERT_EQ(base[0], base[1]);
  EXPECT_EQ(params.pairs()[0].from, params.pairs()[1].from);
}

TEST(ColourSwap, UnknownCreepsAndColoursSetNothing) {
  // Creeps 0 and 46 are unknown, colours 0 and 99 do not exist for creep 1, and creep 36 has no
  // second colour.
  for (auto [creep, color] : {std::pair<std::int64_t, std::int64_t>{0, 1}, {46, 1}, {1, 0}, {36, 2}, {1, 99}}) {
    engine::ColorSwapParams params = untouched_params();
    EXPECT_FALSE(apply_color_swap(params, creep, color)) << creep << "/" << color;
    // Slot 1 is checked because even a 2-slot palette would overwrite it.
    EXPECT_EQ(params.pairs()[0].from, kUntouched);
  }
}

TEST(ColourSwap, TheShownColourIsTheLastSelectedAndOwnedOne) {
  struct Case {
    const char* name;
    // Each entry reads selected first, then own, so {true, false} is a colour that was tried but
    // not bought.
    CreepChromaStates states;
    std::optional<std::int64_t> shown;
  };
  const Case cases[] = {
      {"owned and selected", {{1, {false, true}}, {3, {true, true}}}, 3},
      {"the last of two", {{2, {true, true}}, {4, {true, true}}}, 4},
      {"tried, not bought", {{1, {false, true}}, {2, {true, false}}}, std::nullopt},
      {"nothing", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ColorSwapParams shown = untouched_params();
    EXPECT_EQ(apply_shown_color(shown, 1, c.states), c.shown.has_value());
    engine::ColorSwapParams expected = untouched_params();
    // With no colour to show, expected keeps the marker in each pair, so the loop below also
    // proves that a false result wrote nothing.
    if (c.shown) apply_color_swap(expected, 1, *c.shown);
    for (std::size_t i = 0; i < engine::ColorSwapParams::kPairs; ++i) {
      EXPECT_EQ(shown.pairs()[i].from, expected.pairs()[i].from);
      EXPECT_EQ(shown.pairs()[i].to, expected.pairs()[i].to);
    }
  }
}

TEST(ColourSwap, AnotherPlayersMapWithTextKeysShowsTheSameColour) {
  auto text_keys = engine::parse_json(R"({"1": {"selected": false, "own": true}, "3": {"selected": true, "own": true}})");
  ASSERT_TRUE(text_keys);
  // The JSON keys are text, "1" and "3", and must become the numeric ids that the colour lookup
  // uses; colour 3 is the one both selected and owned.
  CreepChromaStates states = chroma_states_from_variant(*text_keys.value);
  engine::ColorSwapParams from_text, from_numbers;
  ASSERT_TRUE(apply_shown_color(from_text, 2, states));
  apply_color_swap(from_numbers, 2, 3);
  for (std::size_t i = 0; i < engine::ColorSwapParams::kPairs; ++i)
    EXPECT_EQ(from_text.pairs()[i].to, from_numbers.pairs()[i].to);
}

}  // namespace
}  // namespace game
