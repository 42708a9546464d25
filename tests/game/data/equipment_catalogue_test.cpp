/*
 * Checks the sword, shield, boots and accessory tables: id ranges, rarity blocks, base values,
 * element defences, names and pictures. Tests shared by several kinds run over kKinds, while the
 * rest build the tables they need and compare rows by id or by listing position. The kinds are
 * linked by their ids: sword and shield rows with the same number share rarity and defences, and
 * rings and amulets up to 4050 take their defences from sword rows. Editing a sword row can
 * therefore break shield and accessory checks too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/equipment_data.h"

namespace game {
namespace {

// One row per kind of equipment, so that the common checks are written once. The ids of a kind run
// without a gap from first_id for the given number of rows. A null picture_prefix skips the
// picture check for kinds whose pictures don't follow one numbered series.
struct KindCase {
  const char* type;
  EquipmentTable (*build)();
  std::int64_t first_id;
  std::size_t rows;
  const char* picture_prefix;  // picture of id first_id + n is prefix + n + ".png"
};

// The order matters: the weapon test below takes entries 0 and 1 as sword and shield.
const KindCase kKinds[] = {
    {"sword", build_sword_table, 2001, 141, "Sprites/Equipments/swords/sword_"},
    {"shield", build_shield_table, 3001, 141, "Sprites/Equipments/shields/shield_"},
    {"boots", build_boots_table, 1001, 22, "Sprites/Equipments/Boots/shoe_"},
    {"accessory", build_accessory_table, 4001, 51, nullptr},
};

// Returns a sorted copy and leaves the table's own order alone. Comparing it with table.ids()
// tells whether a table is listed by id.
std::vector<std::int64_t> sorted_ids(const EquipmentTable& table) {
  std::vector<std::int64_t> ids = table.ids();
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Fills the fields in the order fire, water, light, dark, which is also the order of the literals
// in the tests below.
ElementDefences defences(const EquipmentRecord& item) {
  return {item.statuses.fire_def, item.statuses.water_def, item.statuses.light_def, item.statuses.dark_def};
}

// Lives in the unnamed namespace, where argument-dependent lookup from inside the gtest templates
// does not find it. That is why the tests write EXPECT_TRUE(a == b) in their own body instead of
// EXPECT_EQ(a, b).
bool operator==(const ElementDefences& a, const ElementDefences& b) {
  return a.fire == b.fire && a.water == b.water && a.light == b.light && a.dark == b.dark;
}

// Maps each rarity to its lowest and highest base, whatever order the rows come in.
std::map<std::string, std::pair<std::int64_t, std::int64_t>> base_bands(const EquipmentTable& table) {
  std::map<std::string, std::pair<std::int64_t, std::int64_t>> bands;
  for (const EquipmentRecord& item : table) {
    // The first row of a rarity starts the band with its own base at both ends. For later rows
    // try_emplace changes nothing and returns the existing entry, which the next two lines widen
    // if needed.
    auto [it, inserted] = bands.try_emplace(item.rarity, item.statuses.base, item.statuses.base);
    it->second.first = std::min(it->second.first, item.statuses.base);
    it->second.second = std::max(it->second.second, item.statuses.base);
  }
  return bands;
}

TEST(EquipmentCatalogues, EveryKindHoldsItsIdRangeAsFreshTemplates) {
  std::set<std::int64_t> all_ids;
  for (const KindCase& kind : kKinds) {
    SCOPED_TRACE(kind.type);
    EquipmentTable table = kind.build();
    ASSERT_EQ(table.size(), kind.rows);
    std::vector<std::int64_t> expected(kind.rows);
    for (std::size_t i = 0; i < kind.rows; ++i) expected[i] = kind.first_id + static_cast<std::int64_t>(i);
    // Compares sorted ids because accessories are not listed by id. Equality rules out gaps,
    // duplicates and strays at once.
    EXPECT_EQ(sorted_ids(table), expected);
    for (const EquipmentRecord& item : table) {
      all_ids.insert(item.id);
      EXPECT_EQ(item.type, kind.type);
      EXPECT_EQ(equipment_type_of_id(item.id), kind.type);
      EXPECT_EQ(item.level.text(), "1");
      EXPECT_EQ(item.reforged.text(), "0");
      EXPECT_FALSE(item.equipped);
      EXPECT_EQ(item.quantity, 1);
      EXPECT_FALSE(item.name.empty());
      if (kind.picture_prefix) {
        // Pictures are numbered from 1: id 2001 needs sword_1.png and id 2141 needs sword_141.png.
        EXPECT_EQ(item.texture, kind.picture_prefix + std::to_string(item.id - kind.first_id + 1) + ".png");
      }
    }
    // The lookup by type name returns an optional, empty for an unknown name such as gem, and has
    // to list the same ids in the same order as the kind's own build function.
    ASSERT_TRUE(build_equipment_table(kind.type).has_value());
    EXPECT_EQ(build_equipment_table(kind.type)->ids(), table.ids());
  }
  // 141 + 141 + 22 + 51 = 355, so no id is used by two kinds.
  EXPECT_EQ(all_ids.size(), 355u);
  EXPECT_FALSE(build_equipment_table("gem").has_value());
}

// Tries both ends of the id ranges and values just outside them. An id that belongs to no range,
// such as 1023 or 4052, gives an empty string and not the nearest kind.
TEST(EquipmentCatalogues, KindOfAnIdFollowsTheRanges) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {1001, "boots"}, {1022, "boots"},  {1023, ""},          {2001, "sword"}, {2141, "sword"}, {3001, "shield"},
      {3141, "shield"}, {4001, "accessory"}, {4051, "accessory"}, {4052, ""},  {991, ""},       {0, ""},
  };
  for (const auto& [id, type] : cases) EXPECT_EQ(equipment_type_of_id(id), type) << id;
}

TEST(EquipmentCatalogues, TablesAreIndependent) {
  SwordsData swords;
  EquipmentTable first = swords.get_data();
  first.find(2001)->level = AsciiNumber(50);
  first.find(2001)->statuses.base = 1;
  EXPECT_EQ(swords.get_data().find(2001)->level.text(), "1");
  EXPECT_EQ(swords.get_data().find(2001)->statuses.base, 44);
}

TEST(EquipmentCatalogues, SingletonsCarryTheirNames) {
  EXPECT_EQ(SwordsData().name(), "swords_data");
  EXPECT_EQ(ShieldsData().name(), "shields_data");
  EXPECT_EQ(BootsData().name(), "boots_data");
  EXPECT_EQ(AccessoriesData().name(), "accessories_data");
  EXPECT_EQ(ShieldsData().get_data().size(), 141u);
}

TEST(WeaponCatalogues, ListByIdWithRarityBlocksAndCoefficient) {
  for (const KindCase& kind : {kKinds[0], kKinds[1]}) {
    SCOPED_TRACE(kind.type);
    EquipmentTable table = kind.build();
    EXPECT_EQ(table.ids(), sorted_ids(table));
    std::map<std::string, int> per_rarity;
    for (const EquipmentRecord& item : table) {
      const std::int64_t row = item.id - kind.first_id + 1;
      // Rarity follows the row number: rows 1-43, 44-91, 92-120 and 121-141, which makes 43, 48,
      // 29 and 21 rows.
      const char* block = row <= 43 ? "common" : row <= 91 ? "uncommon" : row <= 120 ? "rare" : "legendary";
      EXPECT_EQ(item.rarity, block) << item.id;
      EXPECT_DOUBLE_EQ(item.statuses.level_coeficient, 0.5);
      ++per_rarity[item.rarity];
    }
    EXPECT_EQ(per_rarity, (std::map<std::string, int>{{"common", 43}, {"uncommon", 48}, {"rare", 29}, {"legendary", 21}}));
  }
}

TEST(WeaponCatalogues, BasesKeepTheirOrderBandsAndTellingRows) {
  EquipmentTable swords = build_sword_table();
  EquipmentTable shields = build_shield_table();
  std::vector<std::int64_t> shield_ties;
  // Compares each row with the next, so it stops at 140. Sword bases must rise strictly, while
  // shield bases may repeat; repeats are collected so that the one allowed tie, 3029 and 3030 at
  // 240, can be named exactly.
  for (int n = 1; n < 141; ++n) {
    EXPECT_LT(swords.find(2000 + n)->statuses.base, swords.find(2001 + n)->statuses.base) << n;
    EXPECT_LE(shields.find(3000 + n)->statuses.base, shields.find(3001 + n)->statuses.base) << n;
    if (shields.find(3000 + n)->statuses.base == shields.find(3001 + n)->statuses.base) shield_ties.push_back(3000 + n);
  }
  EXPECT_EQ(shield_ties, (std::vector<std::int64_t>{3029}));
  EXPECT_EQ(shields.find(3030)->statuses.base, 240);

  using Bands = std::map<std::string, std::pair<std::int64_t, std::int64_t>>;
  EXPECT_EQ(base_bands(swords), (Bands{{"common", {44, 1043}}, {"uncommon", {1069, 2193}}, {"rare", {2228, 2897}},
                                       {"legendary", {2916, 8388}}}));
  EXPECT_EQ(base_bands(shields), (Bands{{"common", {67, 440}}, {"uncommon", {560, 1699}}, {"rare", {1700, 2129}},
                                        {"legendary", {2200, 8300}}}));

  const std::pair<std::int64_t, std::int64_t> telling[] = {
      {2001, 44},   {2127, 3067}, {2130, 4131}, {2133, 5214}, {2136, 6273}, {2139, 7355}, {2140, 7382},
      {2141, 8388}, {3001, 67},   {3127, 2274}, {3128, 3289}, {3131, 4356}, {3134, 5410}, {3137, 6487},
      {3140, 7700}, {3141, 8300},
  };
  for (const auto& [id, base] : telling) {
    // Works because sword ids lie below 3000 and shield ids above it.
    const EquipmentTable& table = id < 3000 ? swords : shields;
    EXPECT_EQ(table.find(id)->statuses.base, base) << id;
  }
  // From row 127 on the legendary bases climb by about a thousand every three rows.
  for (int n = 127; n + 3 <= 139; n += 3) {
    // For example, 2127 to 2130 climbs from 3067 to 4131, a jump of 1064. The last pair compared
    // is 2136 and 2139.
    const std::int64_t jump = swords.find(2000 + n + 3)->statuses.base - swords.find(2000 + n)->statuses.base;
    EXPECT_GT(jump, 900) << n;
    EXPECT_LT(jump, 1300) << n;
  }
}

TEST(WeaponCatalogues, TwinRowsShareAllButBaseAndSomeNames) {
  EquipmentTable swords = build_sword_table();
  EquipmentTable shields = build_shield_table();
  // The 17 shields whose name differs from that of the sword with the same row number. Renaming
  // any other sword or shield means changing its twin as well or adding an entry here.
  const std::map<std::int64_t, std::string> renamed{
      {3006, "Exiled Bronze Shield"},       {3009, "Warrior Tower Shield"},       {3012, "Ghostly Steel Shield Wall"},
      {3013, "Cometfall, Shield of the North"}, {3018, "Battleworn Heavy Shield"}, {3024, "Improved Greatshield"},
      {3032, "Desolation Barrier"},         {3055, "Dragon's Heavy Shield"},      {3082, "Ancient Light Shield"},
      {3089, "Singing Shield"},             {3090, "Singing Shield Wall"},        {3092, "Sinister Glass Kite Shield"},
      {3107, "Doom's Ivory Kite Shield"},   {3112, "Malignant Heavy Shield"},     {3114, "Vindication Mithril Shield Wall"},
      {3118, "Enigma, Shield of Wizardry"}, {3137, "Pride's Kite Shield"},
  };
  for (int n = 1; n <= 141; ++n) {
    SCOPED_TRACE(n);
    const EquipmentRecord& sword = *swords.find(2000 + n);
    const EquipmentRecord& shield = *shields.find(3000 + n);
    EXPECT_EQ(sword.rarity, shield.rarity);
    EXPECT_EQ(sword.statuses.level_coeficient, shield.statuses.level_coeficient);
    EXPECT_TRUE(defences(sword) == defences(shield));
    // The base must differ in every pair, so a shield row can't be a plain copy of its sword.
    EXPECT_NE(sword.statuses.base, shield.statuses.base);
    auto rename = renamed.find(shield.id);
    EXPECT_EQ(shield.name, rename == renamed.end() ? sword.name : rename->second);
  }
  EXPECT_EQ(swords.find(2001)->name, "Purifier");
  EXPECT_EQ(swords.find(2090)->name, "Singing Sowrd Hell");
  EXPECT_EQ(swords.find(2141)->name, "The End");
}

TEST(WeaponCatalogues, ElementDefencesRiseInOrderWithinTheirRange) {
  EquipmentTable swords = build_sword_table();
  // Starting from zeros lets row 1 pass the comparison with the previous row without a special
  // case.
  ElementDefences previous{0, 0, 0, 0};
  for (int n = 1; n <= 141; ++n) {
    SCOPED_TRACE(n);
    const ElementDefences d = defences(*swords.find(2000 + n));
    EXPECT_TRUE(d.fire <= d.water && d.water <= d.light && d.light <= d.dark);
    EXPECT_TRUE(d.fire >= previous.fire && d.water >= previous.water && d.light >= previous.light &&
                d.dark >= previous.dark);
    // Row 141 is left out of the range check because its defences jump to over 1300; its exact
    // values are in the list below.
    if (n <= 140) {
      EXPECT_GE(d.fire, 9);
      EXPECT_LE(d.dark, 342);
    }
    previous = d;
  }
  // Most of these rows sit on either side of a rarity boundary: 43 and 44, 91 and 92, 120 and 121.
  const std::pair<int, ElementDefences> telling[] = {
      {1, {9, 9, 9, 9}},           {43, {106, 109, 109, 109}},  {44, {111, 111, 111, 112}},
      {91, {222, 223, 223, 225}},  {92, {223, 223, 227, 227}},  {120, {292, 292, 294, 299}},
      {121, {293, 296, 299, 299}}, {140, {339, 339, 342, 342}}, {141, {1341, 1342, 1342, 1344}},
  };
  for (const auto& [row, expected] : telling) EXPECT_TRUE(defences(*swords.find(2000 + row)) == expected) << row;
}

TEST(BootsCatalogue, RowsKeepTheirTabledValues) {
  EquipmentTable boots = BootsData().get_data();
  EXPECT_EQ(boots.ids(), sorted_ids(boots));
  std::map<std::string, int> per_rarity;
  std::int64_t previous_base = 0;
  for (const EquipmentRecord& item : boots) {
    SCOPED_TRACE(item.id);
    ++per_rarity[item.rarity];
    // The coefficient doubles from 0.01 to 0.02 at id 1016.
    EXPECT_DOUBLE_EQ(item.statuses.level_coeficient, item.id <= 1015 ? 0.01 : 0.02);
    // Bases rise strictly with the id, and the start value of 0 also makes the first base
    // positive.
    EXPECT_GT(item.statuses.base, previous_base);
    previous_base = item.statuses.base;
  }
  EXPECT_EQ(per_rarity, (std::map<std::string, int>{{"common", 6}, {"uncommon", 7}, {"rare", 5}, {"legendary", 4}}));
  const EquipmentRecord& first = *boots.find(1001);
  EXPECT_EQ(first.name, "Footguards of Faded Nights");
  EXPECT_EQ(first.statuses.base, 1);
  // Unlike the swords, boots don't keep their defences in rising order: dark is the lowest here.
  EXPECT_TRUE(defences(first) == (ElementDefences{10, 15, 10, 6}));
  const EquipmentRecord& last = *boots.find(1022);
  EXPECT_EQ(last.name, "Ebon Boots of Dragons");
  EXPECT_EQ(last.rarity, "legendary");
  EXPECT_EQ(last.statuses.base, 27);
  EXPECT_TRUE(defences(last) == (ElementDefences{200, 120, 115, 280}));
  EXPECT_EQ(boots.find(1010)->statuses.base, 11);
}

// Accessories are listed by rising base and not by id, so the table begins with 4004 at base 120.
// Rarity is decided by the place in that list: 13 common, 13 uncommon, 14 rare and 11 legendary.
// Changing a base can thus move a row into another rarity block.
TEST(AccessoryCatalogue, ListsByBaseWithRarityByPosition) {
  EquipmentTable accessories = AccessoriesData().get_data();
  std::vector<std::int64_t> ids = accessories.ids();
  EXPECT_EQ(ids.front(), 4004);
  EXPECT_EQ(ids[18], 4026);
  EXPECT_EQ(ids[19], 4010);
  EXPECT_EQ(ids.back(), 4051);
  int position = 0;
  std::int64_t previous_base = 0;
  std::vector<int> tie_positions;
  for (const EquipmentRecord& item : accessories) {
    ++position;
    SCOPED_TRACE(item.id);
    const char* block = position <= 13 ? "common" : position <= 26 ? "uncommon" : position <= 40 ? "rare" : "legendary";
    EXPECT_EQ(item.rarity, block);
    EXPECT_DOUBLE_EQ(item.statuses.level_coeficient, 0.5);
    EXPECT_GE(item.statuses.base, previous_base);
    // Records the 1-based position of the first row of a tie. The expected 19 is ids[18], item
    // 4026, which shares base 2050 with 4010 at ids[19]; the check on ids above fixes which of the
    // two comes first.
    if (item.statuses.base == previous_base) tie_positions.push_back(position - 1);
    previous_base = item.statuses.base;
  }
  EXPECT_EQ(tie_positions, (std::vector<int>{19}));

  using Bands = std::map<std::string, std::pair<std::int64_t, std::int64_t>>;
  EXPECT_EQ(base_bands(accessories), (Bands{{"common", {120, 1850}}, {"uncommon", {2028, 2129}},
                                            {"rare", {2200, 2356}}, {"legendary", {3369, 8710}}}));
  const std::pair<std::int64_t, std::int64_t> telling[] = {
      {4004, 120},  {4013, 390},  {4021, 1850}, {4022, 2028}, {4032, 2129}, {4033, 2200}, {4043, 2356},
      {4044, 3369}, {4001, 6480}, {4011, 7670}, {4051, 8710}, {4026, 2050}, {4010, 2050},
  };
  for (const auto& [id, base] : telling) EXPECT_EQ(accessories.find(id)->statuses.base, base) << id;

  const std::map<std::string, std::vector<std::int64_t>> rings{
      {"common", {4002, 4004, 4005, 4008}}, {"uncommon", {4006, 4010}},
      {"rare", {4003, 4009, 4012}},         {"legendary", {4001, 4007, 4011}}};
  for (const auto& [rarity, ids_of_rarity] : rings)
    for (std::int64_t id : ids_of_rarity) EXPECT_EQ(accessories.find(id)->rarity, rarity) << id;
  // Amulet ids climb through the rarities in order, while ring ids are spread over them. With the
  // rings added, the block sizes agree with the positions: 9 amulets and 4 rings make the 13
  // common rows.
  for (std::int64_t id = 4013; id <= 4051; ++id) {
    const char* block = id <= 4021 ? "common" : id <= 4032 ? "uncommon" : id <= 4043 ? "rare" : "legendary";
    EXPECT_EQ(accessories.find(id)->rarity, block) << id;
  }
  EXPECT_EQ(accessories.find(4002)->name, "Ruby Eradication Ring");
  // The same name belongs to a common ring and an uncommon one, so a name does not identify an
  // accessory; the id does.
  EXPECT_EQ(accessories.find(4006)->name, "Ruby Eradication Ring");
  EXPECT_EQ(accessories.find(4051)->name, "Knightly Guardian");
}

TEST(AccessoryCatalogue, PicturesAndDefencesFollowTheRingAndAmuletRules) {
  EquipmentTable accessories = build_accessory_table();
  EquipmentTable swords = build_sword_table();
  for (const EquipmentRecord& item : accessories) {
    SCOPED_TRACE(item.id);
    const ElementDefences d = defences(item);
    if (item.id <= 4012) {
      EXPECT_EQ(item.texture, "Sprites/Equipments/rings/ring_" + std::to_string(item.id - 4000) + ".png");
      // Ring 4001 matches sword 2090 and ring 4012 matches sword 2101. The amulets carry on with
      // the same offset, from 4013 with sword 2102 to 4050 with sword 2139.
      EXPECT_TRUE(d == defences(*swords.find(2000 + item.id - 4000 + 89)));
      EXPECT_GE(d.fire, 219);
      EXPECT_LE(d.dark, 249);
    } else if (item.id <= 4050) {
      if (item.id != 4039) {
        EXPECT_EQ(item.texture, "Sprites/Equipments/amulets/amulet_" + std::to_string(item.id - 4012) + ".png");
      }
      EXPECT_TRUE(d == defences(*swords.find(2000 + item.id - 3911)));
      EXPECT_GE(d.fire, 248);
      EXPECT_LE(d.dark, 338);
    }
  }
  // By the numbering rule 4039 would use picture 27 and 4051 picture 39; the two are exchanged, so
  // both are checked by their exact path.
  EXPECT_EQ(accessories.find(4039)->texture, "Sprites/Equipments/amulets/amulet_39.png");
  EXPECT_EQ(accessories.find(4051)->texture, "Sprites/Equipments/amulets/amulet_27.png");
  // The last accessory copies no sword row and has defences of its own.
  EXPECT_TRUE(defences(*accessories.find(4051)) == (ElementDefences{1339, 1339, 1342, 1342}));
}

}  // namespace
}  // namespace game
