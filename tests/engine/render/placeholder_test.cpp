#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/render/placeholder_art.h"
#include "engine/render/placeholder_table.h"

namespace engine {
namespace {

// The std::string wrapper is needed because the source folder macro is used as a C string, and two
// of those can't be joined with +.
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

// The game's pictures that a player must tell apart: each gets its own shape, or its own colour.
TEST(PlaceholderTable, LooksTellTheGamesPicturesApart) {
  PlaceholderTable table = project_table();
  using S = PlaceholderShape;
  struct Case {
    const char* path;
    PlaceholderShape shape;
  };
  // One word can mean different things by folder: light_tag.png is a sun, while light_0.png under
  // Units is a creature. Adding or moving a rule in the table can therefore change rows that seem
  // unrelated to it.
  const Case shapes[] = {
      {"Sprites/Equipments/swords/sword_3.png", S::Sword},   {"Sprites/Equipments/shields/shield_3.png", S::Shield},
      {"Sprites/Equipments/Boots/shoe_3.png", S::Boot},      {"Sprites/Equipments/rings/ring_1.png", S::Ring},
      {"Sprites/Equipments/amulets/amulet_2.png", S::Amulet}, {"Sprites/UI/Runes/7015.png", S::Rune},
      {"Sprites/UI/Shop/gold_1.png", S::Coin},               {"Sprites/UI/Misc/soul.png", S::Ghost},
      {"Sprites/UI/Shop/gem_1.png", S::Gem},                 {"Sprites/UI/Misc/blood.png", S::Drop},
      {"Sprites/UI/Misc/dragon_stone.png", S::Hexagon},      {"Sprites/Avatars/coins/coin_01b.png", S::Coin},
      {"Sprites/UI/Misc/fire_tag.png", S::Flame},            {"Sprites/UI/Misc/water_tag.png", S::Drop},
      {"Sprites/UI/Misc/light_tag.png", S::Sun},             {"Sprites/UI/Misc/dark_tag.png", S::Moon},
      {"Sprites/UI/Deck/card_rare.png", S::Frame},           {"Sprites/Units/skills/mrfrog.png", S::Bolt},
      {"Sprites/Units/light/light_0.png", S::Creature},      {"Sprites/Avatars/avatar (3).png", S::Bust},
      {"Sprites/UI/Misc/lock.png", S::Lock},                 {"Sprites/UI/Ranking/icon_rank_gd.png", S::Badge},
      {"Sprites/CountryFlags/br_64.png", S::Flag},           {"Sprites/UI/Deck/rank_star.png", S::Star},
      {"Sprites/bgs/battleback3.png", S::Landscape},       {"Level/Gates/Gate/default_0", S::Gate},
      {"Sprites/UI/Options/music_off.png", S::Note},       {"Sprites/UI/Options/sfx_on.png", S::Speaker},
      {"Sprites/UI/PVP/dungeon.png", S::Keep},             {"Sprites/UI/PVP/start.png", S::Sword},
      {"Sprites/UI/PVP/history.png", S::Scroll},           {"Sprites/UI/PVP/ranking.png", S::Star},
      {"Sprites/Quests/icon_purplegem.png", S::Gem},
  };
  for (const Case& c : shapes) EXPECT_EQ(table.look_for(c.path).shape, c.shape) << c.path;

  // Rarities: four colours, on card frames, item slots and commander coins alike.
  const char* rarity_sets[][4] = {
      {"Sprites/UI/Deck/card_common.png", "Sprites/UI/Deck/card_uncommon.png", "Sprites/UI/Deck/card_rare.png",
       "Sprites/UI/Deck/card_legendary.png"},
      {"Sprites/UI/Misc/equipment_slot_common.png", "Sprites/UI/Misc/equipment_slot_uncommon.png",
       "Sprites/UI/Misc/equipment_slot_rare.png", "Sprites/UI/Misc/equipment_slot_legendary.png"},
      {"Sprites/Avatars/coins/coin_01c.png", "Sprites/Avatars/coins/coin_01e.png",
       "Sprites/Avatars/coins/coin_01d.png", "Sprites/Avatars/coins/coin_01b.png"},
  };
  for (const auto& set : rarity_sets) {
    // Colours are packed into 24 bits without alpha. Four entries in the set mean that all four
    // rarities differ from each other.
    std::set<std::uint32_t> colours;
    for (const char* path : set) colours.insert(std::uint32_t{table.look_for(path).color.r} << 16 |
                                                std::uint32_t{table.look_for(path).color.g} << 8 |
                                                table.look_for(path).color.b);
    EXPECT_EQ(colours.size(), 4u) << set[0];
  }
  // The coin files run c, e, d, b from common to legendary, so coin_01d has to share the colour of
  // the rare card.
  EXPECT_EQ(table.look_for("Sprites/UI/Deck/card_rare.png").color, table.look_for("Sprites/Avatars/coins/coin_01d.png").color);
  // A switch shows whether it is on.
  for (const char* sound : {"music", "sfx"}) {
    const std::string folder = std::string("Sprites/UI/Options/") + sound;
    EXPECT_NE(table.look_for(folder + "_on.png").color, table.look_for(folder + "_off.png").color) << sound;
  }
  // A creature's seed comes from its file name, so the frames of one creep share it and two creeps differ.
  EXPECT_EQ(table.look_for("Sprites/Units/goblin/goblin_0.png").seed, table.look_for("Sprites/Units/goblin/goblin_3.png").seed);
  // Both files are frame 0, so the creature's name has to make the difference.
  EXPECT_NE(table.look_for("Sprites/Units/goblin/goblin_0.png").seed, table.look_for("Sprites/Units/bat/bat_0.png").seed);
}

// A capital letter starts a new word, so GoblinIdle gives two. Digits only separate, so 01 yields
// no word, while the extension counts as one.
TEST(PlaceholderTable, PathWordsSplitAtSeparatorsDigitsAndCase) {
  EXPECT_EQ(path_words("Creeps/GoblinIdle_01.png"),
            (std::vector<std::string>{"creeps", "goblin", "idle", "png"}));
  // No empty word is produced for an empty path.
  EXPECT_EQ(path_words(""), std::vector<std::string>{});
}

TEST(PlaceholderTable, StylesAndPaletteAreReadAndSizesBounded) {
  PlaceholderTable table;
  // The '#' is optional, and eight digits carry alpha in the last two: 7f is 127. Without them a
  // colour is opaque.
  ASSERT_TRUE(table.parse(R"({"styles": {"tower": {"color": "#102030", "size": [72, 5000]}},
                               "creep_palette": ["#010203", "0405067f"]})"));
  EXPECT_EQ(table.style(PlaceholderKind::Tower).color, (Rgba8{0x10, 0x20, 0x30, 255}));
  // Each side is bounded by itself: 5000 is cut to 1024 while 72 stays.
  EXPECT_EQ(table.style(PlaceholderKind::Tower).size, (Vector2{72, 1024}));
  EXPECT_EQ(table.style(PlaceholderKind::Creep).size, (Vector2{64, 64}));  // not named: the default
  EXPECT_EQ(table.creep_palette(), (std::vector<Rgba8>{{1, 2, 3, 255}, {4, 5, 6, 0x7f}}));
}

TEST(PlaceholderTable, MalformedTablesAreRefusedAndChangeNothing) {
  PlaceholderTable table;
  // This one rule is the witness for the loop below: as long as "keep" still means tower, a
  // refused text has changed nothing. Parsing therefore has to check the whole text before it
  // replaces any part of the table.
  ASSERT_TRUE(table.parse(R"({"rules": [{"kind": "tower", "words": ["keep"]}]})"));
  // The rows cover text that isn't JSON, JSON of the wrong shape, unknown names, malformed colours
  // and an empty word list.
  const char* bad[] = {
      "not json",
      "[1, 2]",
      R"({"rules": [{"kind": "dragonfly", "words": ["x"]}]})",
      R"({"rules": "creep"})",
      R"({"styles": {"creep": {"color": "#12345"}}})",
      R"({"creep_palette": ["#zzzzzz"]})",
      R"({"looks": [{"words": ["sword"], "shape": "spoon"}]})",
      R"({"looks": [{"words": [], "shape": "sword"}]})",
      R"({"looks": [{"words": ["sword"], "color": 12}]})",
      R"({"looks": {"words": ["sword"]}})",
  };
  for (const char* text : bad) {
    // Declared inside the loop so that a message left by an earlier row can't satisfy the check.
    std::string error;
    EXPECT_FALSE(table.parse(text, &error)) << text;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(table.kind_for("keep/a.png"), PlaceholderKind::Tower) << text;
  }
}

TEST(PlaceholderTable, MissingFileLeavesEveryPathOther) {
  // Loading doesn't throw on a missing file; the returned table can still be asked.
  PlaceholderTable table = PlaceholderTable::load("/nonexistent/placeholders.json");
  EXPECT_EQ(table.kind_for("creeps/goblin.png"), PlaceholderKind::Other);
}

// Fully transparent pixels are skipped, since their colour is never seen. Alpha is otherwise
// dropped, so only the RGB values count.
std::set<std::uint32_t> colours_of(const Image& image) {
  std::set<std::uint32_t> colours;
  for (Rgba8 p : image.pixels())
    if (p.a) colours.insert(std::uint32_t{p.r} << 16 | std::uint32_t{p.g} << 8 | p.b);
  return colours;
}

// Red goes into the high byte: {1, 2, 3} becomes 0x010203. Two colours that differ only in alpha
// pack alike.
std::uint32_t packed(Rgba8 c) { return std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b; }

TEST(PlaceholderArt, CreepSlotsTakeTheSwapsFromColoursAndShowItsToColours) {
  PlaceholderTable table = project_table();
  ColorSwap swap;
  // The slot number is the red channel, which makes each pair unique: slot 7 maps (7, 10, 10) to
  // (7, 200, 10). Finding a target colour in the image thus proves that this very slot was
  // painted.
  for (int slot = 1; slot <= 21; ++slot)
    swap.add(slot, Color::rgb8(static_cast<std::uint8_t>(slot), 10, 10), Color::rgb8(static_cast<std::uint8_t>(slot), 200, 10));
  // The palette has to grow to one entry per slot that the swap sets.
  EXPECT_EQ(placeholder_palette(table.creep_palette(), swap).size(), 21u);

  Image image = paint_placeholder({PlaceholderShape::Creature}, table, swap, 96, 96);
  std::set<std::uint32_t> colours = colours_of(image);
  for (int slot = 1; slot <= 21; ++slot) {
    EXPECT_TRUE(colours.count(packed({static_cast<std::uint8_t>(slot), 200, 10, 255}))) << "slot " << slot;
    // No source colour may be left over, so the swap has to reach every painted pixel of the slot.
    EXPECT_FALSE(colours.count(packed({static_cast<std::uint8_t>(slot), 10, 10, 255}))) << "slot " << slot;
  }
}

TEST(PlaceholderArt, NeutralSwapPaintsTheDefaultPalette) {
  PlaceholderTable table = project_table();
  ColorSwap neutral;
  // Equal colours make a pair that changes nothing, so the table's own palette has to appear as if
  // no swap were set.
  neutral.add(1, {1.0, 0.75, 0.8}, {1.0, 0.75, 0.8});
  Image image = paint_placeholder({PlaceholderShape::Creature}, table, neutral, 64, 64);
  std::set<std::uint32_t> colours = colours_of(image);
  // Each palette entry needs at least one pixel in exactly its own colour at this size.
  for (Rgba8 slot : table.creep_palette()) EXPECT_TRUE(colours.count(packed(slot)));
}

// Keeps every pixel in order, with alpha in the low byte, so position and transparency count too.
// That makes it stricter than colours_of when two images are compared. The image size isn't part
// of the result, so compare only images of equal size.
std::vector<std::uint32_t> pixels_of(const Image& image) {
  std::vector<std::uint32_t> pixels;
  for (Rgba8 p : image.pixels()) pixels.push_back(packed(p) << 8 | p.a);
  return pixels;
}

TEST(PlaceholderArt, ShapesLookDifferentInOneColour) {
  PlaceholderTable table = project_table();
  std::set<std::vector<std::uint32_t>> looks;
  // Relies on Speaker being the last shape and on values that run from 0 without gaps. A shape
  // added after it stays untested until this line names the new last one.
  constexpr int kShapes = static_cast<int>(PlaceholderShape::Speaker) + 1;
  for (int shape = 0; shape < kShapes; ++shape)
    looks.insert(pixels_of(paint_placeholder({static_cast<PlaceholderShape>(shape), {90, 140, 200, 255}}, table, {}, 48, 48)));
  // Colour and size are the same for all, so only the drawn form can keep two entries apart.
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(kShapes));
}

TEST(PlaceholderArt, CreaturesDifferBySeedAndKeepTheirSwap) {
  PlaceholderTable table = project_table();
  std::set<std::vector<std::uint32_t>> looks;
  for (const char* key : {"goblin", "slime", "bat", "stonfi", "cobra", "gnoll", "imp", "mrfrog"})
    looks.insert(pixels_of(paint_placeholder(table.look_for(std::string("Sprites/Units/") + key + "/" + key + "_0.png"),
                                             table, {}, 64, 64)));
  // Two creatures painted pixel for pixel alike would leave fewer entries.
  EXPECT_EQ(looks.size(), 8u);
  // A set pair still decides its slot's colour, whatever the creature's hue.
  ColorSwap swap;
  swap.add(1, Color::rgb8(1, 2, 3), Color::rgb8(250, 0, 250));
  PlaceholderLook bat = table.look_for("Sprites/Units/bat/bat_0.png");
  EXPECT_TRUE(colours_of(paint_placeholder(bat, table, swap, 64, 64)).count(packed({250, 0, 250, 255})));
}

// How many times brighter white text is than the colour behind it, as readability guidelines count it.
double white_text_contrast(Rgba8 c) {
  // Turns a gamma-coded channel into linear light. The lowest values use a straight line, the rest
  // a power curve.
  auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
  // White has luminance 1, so the top is 1 + 0.05. The same 0.05 below keeps black from dividing
  // by zero.
  return 1.05 / (luminance + 0.05);
}

TEST(PlaceholderArt, BackdropsDifferAndKeepWhiteTextReadable) {
  // Screens write white text over a backdrop: small text on the field, a large title across the sky.
  PlaceholderTable table = project_table();
  constexpr int kSide = 64;
  std::set<std::vector<std::uint32_t>> looks;
  for (int picture = 1; picture <= 8; ++picture) {
    SCOPED_TRACE(picture);
    // The paths differ only in their number. A creature's seed ignores that, but a backdrop's look
    // has to depend on it for the eight images to differ.
    const std::string path = "Sprites/bgs/battleback" + std::to_string(picture) + ".png";
    Image image = paint_placeholder(table.look_for(path), table, {}, kSide, kSide);
    looks.insert(pixels_of(image));
    // Starts above the highest possible contrast of 21, so the first pixel looked at replaces it.
    double field = 100, sky = 100;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        // The field is the lower half, rows 32 to 63. The least readable pixel decides, not an
        // average.
        if (y >= kSide / 2) field = std::min(field, white_text_contrast(image.at(x, y)));
        // The title area at this size is rows 0 to 28 and columns 20 to 44. Pixels outside both
        // areas may be any colour.
        if (y < kSide * 0.45 && x > kSide * 0.3 && x < kSide * 0.7) sky = std::min(sky, white_text_contrast(image.at(x, y)));
      }
    // Small text needs more contrast than a large title, hence the stricter limit for the field.
    EXPECT_GE(field, 4.5);
    EXPECT_GE(sky, 3.0);
  }
  EXPECT_EQ(looks.size(), 8u);
}

TEST(PlaceholderArt, SizesAreBounded) {
  PlaceholderTable table = project_table();
  // The painter bounds sizes itself: 100000 is cut to 1024 and -5 raised to 1, so a bad size still
  // gives an image with pixels.
  Image huge = paint_placeholder({PlaceholderShape::Badge}, table, {}, 100000, -5);
  EXPECT_EQ(huge.width(), 1024);
  EXPECT_EQ(huge.height(), 1);
}

}  // namespace
}  // namespace engine
