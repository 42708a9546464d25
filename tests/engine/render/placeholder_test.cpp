#include <gtest/gtest.h>

#include <set>

#include "engine/render/placeholder_art.h"
#include "engine/render/placeholder_table.h"

namespace engine {
namespace {

PlaceholderTable project_table() {
  return PlaceholderTable::load(std::string(CREEPLINE_SOURCE_DIR) + "/assets/placeholders.json");
}

TEST(PlaceholderTable, KindComesFromTheWordsOfThePath) {
  PlaceholderTable table = project_table();
  const std::pair<const char*, PlaceholderKind> cases[] = {
      {"creeps/goblin.png", PlaceholderKind::Creep},
      {"res://Assets/Creeps/GoblinIdle_01.png", PlaceholderKind::Creep},
      {"Units/unit12.png", PlaceholderKind::Creep},
      {"bosses/creep_king.png", PlaceholderKind::Boss},  // the boss rule comes first
      {"towers/archer.png", PlaceholderKind::Tower},
      {"equipment/sword_3.png", PlaceholderKind::Item},
      {"ui/icons/gem.png", PlaceholderKind::Icon},
      {"backgrounds/forest.png", PlaceholderKind::Other},
      {"creepy/forest.png", PlaceholderKind::Other},  // whole words only
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(table.kind_for(path), kind) << path;
}

TEST(PlaceholderTable, PathWordsSplitAtSeparatorsDigitsAndCase) {
  EXPECT_EQ(path_words("Creeps/GoblinIdle_01.png"),
            (std::vector<std::string>{"creeps", "goblin", "idle", "png"}));
  EXPECT_EQ(path_words(""), std::vector<std::string>{});
}

TEST(PlaceholderTable, StylesAndPaletteAreReadAndSizesBounded) {
  PlaceholderTable table;
  ASSERT_TRUE(table.parse(R"({"styles": {"tower": {"color": "#102030", "size": [72, 5000]}},
                               "creep_palette": ["#010203", "0405067f"]})"));
  EXPECT_EQ(table.style(PlaceholderKind::Tower).color, (Rgba8{0x10, 0x20, 0x30, 255}));
  EXPECT_EQ(table.style(PlaceholderKind::Tower).size, (Vector2{72, 1024}));
  EXPECT_EQ(table.style(PlaceholderKind::Creep).size, (Vector2{64, 64}));  // not named: the default
  EXPECT_EQ(table.creep_palette(), (std::vector<Rgba8>{{1, 2, 3, 255}, {4, 5, 6, 0x7f}}));
}

TEST(PlaceholderTable, MalformedTablesAreRefusedAndChangeNothing) {
  PlaceholderTable table;
  ASSERT_TRUE(table.parse(R"({"rules": [{"kind": "tower", "words": ["keep"]}]})"));
  const char* bad[] = {
      "not json",
      "[1, 2]",
      R"({"rules": [{"kind": "dragonfly", "words": ["x"]}]})",
      R"({"rules": "creep"})",
      R"({"styles": {"creep": {"color": "#12345"}}})",
      R"({"creep_palette": ["#zzzzzz"]})",
  };
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(table.parse(text, &error)) << text;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(table.kind_for("keep/a.png"), PlaceholderKind::Tower) << text;
  }
}

TEST(PlaceholderTable, MissingFileLeavesEveryPathOther) {
  PlaceholderTable table = PlaceholderTable::load("/nonexistent/placeholders.json");
  EXPECT_EQ(table.kind_for("creeps/goblin.png"), PlaceholderKind::Other);
}

std::set<std::uint32_t> colours_of(const Image& image) {
  std::set<std::uint32_t> colours;
  for (Rgba8 p : image.pixels())
    if (p.a) colours.insert(std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b);
  return colours;
}

std::uint32_t packed(Rgba8 c) { return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b; }

TEST(PlaceholderArt, CreepSlotsTakeTheSwapsFromColoursAndShowItsToColours) {
  PlaceholderTable table = project_table();
  ColorSwap swap;
  for (int slot = 1; slot <= 21; ++slot)
    swap.add(slot, Color::rgb8(static_cast<std::uint8_t>(slot), 10, 10), Color::rgb8(static_cast<std::uint8_t>(slot), 200, 10));
  EXPECT_EQ(placeholder_palette(table.creep_palette(), swap).size(), 21u);

  Image image = paint_placeholder(PlaceholderKind::Creep, table, swap, 96, 96);
  std::set<std::uint32_t> colours = colours_of(image);
  for (int slot = 1; slot <= 21; ++slot) {
    EXPECT_TRUE(colours.count(packed({static_cast<std::uint8_t>(slot), 200, 10, 255}))) << "slot " << slot;
    EXPECT_FALSE(colours.count(packed({static_cast<std::uint8_t>(slot), 10, 10, 255}))) << "slot " << slot;
  }
}

TEST(PlaceholderArt, NeutralSwapPaintsTheDefaultPalette) {
  PlaceholderTable table = project_table();
  ColorSwap neutral;
  neutral.add(1, {1.0, 0.75, 0.8}, {1.0, 0.75, 0.8});
  Image image = paint_placeholder(PlaceholderKind::Creep, table, neutral, 64, 64);
  std::set<std::uint32_t> colours = colours_of(image);
  for (Rgba8 slot : table.creep_palette()) EXPECT_TRUE(colours.count(packed(slot)));
}

TEST(PlaceholderArt, KindsLookDifferent) {
  PlaceholderTable table = project_table();
  std::set<std::vector<std::uint32_t>> looks;
  for (PlaceholderKind kind : {PlaceholderKind::Creep, PlaceholderKind::Tower, PlaceholderKind::Boss,
                               PlaceholderKind::Item, PlaceholderKind::Icon, PlaceholderKind::Other}) {
    Image image = paint_placeholder(kind, table, {}, 48, 48);
    std::vector<std::uint32_t> pixels;
    for (Rgba8 p : image.pixels()) pixels.push_back(packed(p) << 8 | p.a);
    looks.insert(pixels);
  }
  EXPECT_EQ(looks.size(), kPlaceholderKindCount);
}

TEST(PlaceholderArt, SizesAreBounded) {
  PlaceholderTable table = project_table();
  Image huge = paint_placeholder(PlaceholderKind::Icon, table, {}, 100000, -5);
  EXPECT_EQ(huge.width(), 1024);
  EXPECT_EQ(huge.height(), 1);
}

}  // namespace
}  // namespace engine
