/*
 * Checks the colour palettes of the creeps and the state a player holds for them. The catalogue
 * tests read the shared chroma_catalogue() and pin its totals, its palette names, a few exact
 * palettes and the repeats among them. The state tests build their own ChromasData, so a change
 * one of them makes to the player's map stays with that object. The last ones cover how colour
 * texts and another player's document are read, including input that must be turned down. Colour 1
 * is a creep's base palette throughout, and alternates start at colour 2.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/data/chroma_document.h"
#include "game/data/chromas_data.h"

namespace game {
namespace {

// Returns the catalogue's own palette, not a copy, so tests can compare addresses as well as
// contents. at() throws for an unknown creep.
const ChromaPalette& base_of(std::int64_t creep) { return *chroma_catalogue().base_color.at(creep); }
const ChromaPalette& palette_of(std::int64_t creep, std::int64_t color) {
  return *chroma_catalogue().colors.at(creep).at(color).alter_color;
}

// The totals tie together: 307 colours are 45 defaults and 262 alternates, and 2700 entries are
// 2305 alternate slots and 395 base slots. A catalogue change that adds or drops a colour has to
// update them together.
TEST(ChromaCatalogue, ShapeOfPalettesAndColours) {
  const ChromaCatalogue& catalogue = chroma_catalogue();
  ASSERT_EQ(catalogue.colors.size(), 45u);
  ASSERT_EQ(catalogue.base_color.size(), 45u);
  EXPECT_EQ(catalogue.colors.begin()->first, 1);
  EXPECT_EQ(catalogue.colors.rbegin()->first, 45);
  EXPECT_EQ(catalogue.palettes.size(), 307u);
  std::size_t colours = 0, alternate_slots = 0, unchanged_slots = 0, entries = 0;
  const std::regex hex("[0-9a-f]{6}");
  for (const auto& [creep, colors] : catalogue.colors) {
    SCOPED_TRACE(creep);
    const ChromaPalette& base = base_of(creep);
    EXPECT_GE(base.size(), 2u);
    EXPECT_LE(base.size(), 21u);
    EXPECT_GE(colors.size(), 1u);
    EXPECT_LE(colors.size(), 10u);
    // The map iterates in key order, so counting along shows that a creep's colours are numbered
    // from 1 without a gap.
    std::int64_t expected_color = 1;
    for (const auto& [color, chroma] : colors) {
      EXPECT_EQ(color, expected_color++);
      // ASSERT, because the pointer is dereferenced on the next line.
      ASSERT_NE(chroma.alter_color, nullptr);
      const ChromaPalette& palette = *chroma.alter_color;
      EXPECT_EQ(palette.size(), base.size());
      for (const std::string& slot : palette) EXPECT_TRUE(std::regex_match(slot, hex)) << slot;
      entries += palette.size();
      if (color == 1) {
        EXPECT_EQ(chroma.name, "Default");
        // Compares addresses: colour 1 must be the very base palette, not an equal copy. The
        // alternates below are compared by content and must differ from it.
        EXPECT_EQ(&palette, &base);
        continue;
      }
      EXPECT_EQ(chroma.name, "COLORNAME");
      EXPECT_NE(palette, base);
      alternate_slots += palette.size();
      // The comparison adds 1 for each slot an alternate leaves at its base colour. Defaults never
      // get here, as they would count as wholly unchanged.
      for (std::size_t i = 0; i < palette.size(); ++i) unchanged_slots += palette[i] == base[i];
    }
    colours += colors.size();
  }
  EXPECT_EQ(colours, 307u);
  EXPECT_EQ(alternate_slots, 2305u);
  EXPECT_EQ(unchanged_slots, 620u);
  EXPECT_EQ(entries, 2700u);
  EXPECT_EQ(catalogue.colors.at(36).size(), 1u);
  EXPECT_EQ(catalogue.colors.at(41).size(), 10u);
  EXPECT_EQ(base_of(8).size(), 21u);
  for (std::int64_t creep : {16, 19, 36}) EXPECT_EQ(base_of(creep).size(), 2u) << creep;
}

TEST(ChromaCatalogue, PalettesAreNamedByCreepPrefix) {
  ChromasData chromas;
  const std::pair<std::int64_t, const char*> prefixes[] = {
      {1, "goblin"}, {10, "frog"}, {12, "stomfi"}, {17, "al"}, {36, "inv"}, {41, "grideassasin"}, {45, "pixie"}};
  for (const auto& [creep, prefix] : prefixes) {
    const std::string name(prefix);
    EXPECT_EQ(chromas.palette(name + "_base_color"), &base_of(creep)) << prefix;
    const auto& colors = chromas.get_colors_params().at(creep);
    // Names count alternates from 1 while colours count the base as 1, so alternate n is colour n
    // + 1. Creep 41 with ten colours has alternates 1 to 9; creep 36 has just its base, and the
    // loop does not run.
    for (std::int64_t n = 1; n < static_cast<std::int64_t>(colors.size()); ++n)
      EXPECT_EQ(chromas.palette(name + "_alter_color_" + std::to_string(n)), colors.at(n + 1).alter_color);
    // One past the last alternate must give null: grideassasin_alter_color_10, or
    // inv_alter_color_1.
    EXPECT_EQ(chromas.palette(name + "_alter_color_" + std::to_string(colors.size())), nullptr);
  }
  // Every palette name is a base or a numbered alternate of some creep.
  const std::regex name("[a-z_]+_(base_color|alter_color_[1-9][0-9]*)");
  for (const auto& [palette_name, unused] : chroma_catalogue().palettes)
    EXPECT_TRUE(std::regex_match(palette_name, name)) << palette_name;
}

TEST(ChromaCatalogue, TellingPalettesKeepTheirColours) {
  EXPECT_EQ(base_of(10), (ChromaPalette{"50bd6f", "45a560", "f1f0fd", "d9cd95"}));
  EXPECT_EQ(palette_of(10, 2), (ChromaPalette{"940235", "520808", "f68212", "c67d7d"}));
  EXPECT_EQ(base_of(16), (ChromaPalette{"6fab3a", "629b2f"}));

  const ChromaPalette& base = base_of(17);
  const ChromaPalette& second = palette_of(17, 2);
  // Keyed by slots counted from 1, with the base colour first and the alternate's second. Slot 6
  // is index 5 in the palettes, hence the slot - 1 below; slots not listed must match the base.
  const std::map<std::size_t, std::pair<std::string, std::string>> changed{
      {6, {"845294", "af3237"}}, {7, {"684074", "5c1518"}}, {11, {"638ee5", "31a815"}}};
  for (std::size_t slot = 1; slot <= base.size(); ++slot) {
    auto it = changed.find(slot);
    if (it == changed.end()) {
      EXPECT_EQ(second[slot - 1], base[slot - 1]) << slot;
    } else {
      EXPECT_EQ(base[slot - 1], it->second.first);
      EXPECT_EQ(second[slot - 1], it->second.second);
    }
  }
}

TEST(ChromaCatalogue, OnlyTheKnownPalettesRepeat) {
  // Using the palette's contents as the key gathers equal palettes under one entry. Creeps and
  // colours are visited in ascending order, so each owner list is sorted and can be compared
  // exactly.
  std::map<ChromaPalette, std::vector<std::pair<std::int64_t, std::int64_t>>> owners;
  for (const auto& [creep, colors] : chroma_catalogue().colors)
    for (const auto& [color, chroma] : colors) owners[*chroma.alter_color].push_back({creep, color});
  std::set<std::vector<std::pair<std::int64_t, std::int64_t>>> repeated;
  for (const auto& [palette, where] : owners)
    if (where.size() > 1) repeated.insert(where);
  // Two pairs repeat: creep 5 colour 2 equals creep 25 colour 5, and colours 4 and 5 of creep 37
  // are equal. Base palettes are included as colour 1, so none of them is shared.
  EXPECT_EQ(repeated, (std::set<std::vector<std::pair<std::int64_t, std::int64_t>>>{
                          {{5, 2}, {25, 5}}, {{37, 4}, {37, 5}}}));

  // Base palettes repeat a colour only where the sprite uses one colour in two slots.
  std::map<std::int64_t, std::vector<std::pair<std::size_t, std::size_t>>> repeats;
  for (const auto& [creep, base] : chroma_catalogue().base_color)
    for (std::size_t i = 0; i < base->size(); ++i)
      for (std::size_t j = i + 1; j < base->size(); ++j)
        if ((*base)[i] == (*base)[j]) repeats[creep].push_back({i + 1, j + 1});
  // Slots are counted from 1 here: creep 38 uses the same colour in slots 4 and 5, and again in 13
  // and 14.
  EXPECT_EQ(repeats, (std::map<std::int64_t, std::vector<std::pair<std::size_t, std::size_t>>>{
                         {19, {{1, 2}}}, {36, {{1, 2}}}, {38, {{4, 5}, {13, 14}}}, {40, {{5, 6}}}}));
}

TEST(ChromaState, StartsWithColourOneOwnedAndSelected) {
  ChromasData chromas;
  std::size_t owned = 0, neither = 0;
  for (const auto& [creep, states] : chromas.get_data()) {
    EXPECT_EQ(states.size(), chromas.get_colors_params().at(creep).size()) << creep;
    for (const auto& [color, state] : states) {
      if (color == 1) {
        EXPECT_TRUE(state.selected && state.own) << creep;
        ++owned;
      } else if (!state.selected && !state.own) {
        // A colour with just one of the two flags set is counted in neither total, so it would
        // bring this one below the expected 262, which is 307 colours less the 45 defaults.
        ++neither;
      }
    }
    EXPECT_EQ(shown_color(states), 1);
  }
  EXPECT_EQ(owned, 45u);
  EXPECT_EQ(neither, 262u);
}

TEST(ChromaState, GetDataIsThePlayersMapItself) {
  ChromasData chromas;
  // Written through the returned reference and read back by a second call, which fails if
  // get_data() hands out a copy.
  chromas.get_data()[10][3] = ChromaState{true, true};
  EXPECT_EQ(chromas.get_data().at(10).at(3), (ChromaState{true, true}));
  EXPECT_EQ(chromas.name(), "chromas_data");
}

TEST(ChromaState, BaseColourTakesANumberOrItsText) {
  ChromasData chromas;
  const ChromaPalette* frog = &base_of(10);
  EXPECT_EQ(chromas.get_base_color(10), frog);
  EXPECT_EQ(chromas.get_base_color(engine::Variant("10")), frog);
  EXPECT_EQ(chromas.get_base_color(engine::Variant(10.0)), frog);
  // An unknown creep, a text that is no number and an empty Variant give null rather than an
  // error.
  for (const engine::Variant& bad : {engine::Variant(99), engine::Variant("frog"), engine::Variant(), engine::Variant("")})
    EXPECT_EQ(chromas.get_base_color(bad), nullptr);
}

TEST(ChromaState, ShownColourIsTheLastSelectedAndOwned) {
  struct Case {
    CreepChromaStates states;
    std::optional<std::int64_t> shown;
  };
  // Both flags are needed on the same colour: in the second case colour 1 is owned and colour 2
  // selected, so nothing is shown. When several qualify, the highest number wins, as 3 does over
  // 1.
  const Case cases[] = {
      {{{1, {true, true}}, {2, {false, false}}}, 1},
      {{{1, {false, true}}, {2, {true, false}}}, std::nullopt},  // tried but not bought
      {{{1, {true, true}}, {3, {true, true}}}, 3},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(shown_color(c.states), c.shown);
}

TEST(ChromaState, PaletteTextsReadAsOpaqueColours) {
  // Two hex digits per channel: 50 is 80, bd is 189 and 6f is 111. Capitals are accepted too, but
  // a leading #, five or seven digits, or letters beyond f are refused.
  EXPECT_EQ(palette_color("50bd6f"), engine::Color::rgb8(80, 189, 111));
  EXPECT_EQ(palette_color("FFFFFF"), engine::Color::rgb8(255, 255, 255));
  for (const char* bad : {"#50bd6f", "50bd6", "50bd6f0", "zzzzzz", ""}) EXPECT_FALSE(palette_color(bad)) << bad;
}

TEST(ChromaDocument, AnotherPlayersMapReadsWithTextOrNumberKeys) {
  // Entries that cannot be read are dropped without losing the rest: the key "bad" is no number,
  // and the value under "3" is no dictionary. Both maps therefore give just colours 1 and 2, with
  // the key 2.0 read as 2.
  const engine::Variant text_keys = engine::Dictionary{
      {"1", engine::Dictionary{{"selected", false}, {"own", true}}},
      {"2", engine::Dictionary{{"selected", true}, {"own", true}}},
      {"bad", engine::Dictionary{{"selected", true}, {"own", true}}},
      {"3", 4},
  };
  const engine::Variant number_keys = engine::Dictionary{
      {1, engine::Dictionary{{"selected", false}, {"own", true}}},
      {2.0, engine::Dictionary{{"selected", true}, {"own", true}}},
  };
  const CreepChromaStates expected{{1, {false, true}}, {2, {true, true}}};
  EXPECT_EQ(chroma_states_from_variant(text_keys), expected);
  EXPECT_EQ(chroma_states_from_variant(number_keys), expected);
  EXPECT_EQ(shown_color(chroma_states_from_variant(text_keys)), 2);
  EXPECT_TRUE(chroma_states_from_variant(engine::Variant()).empty());
}

}  // namespace
}  // namespace game
