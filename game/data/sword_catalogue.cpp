// The sword catalogue as data: id, display name and base attack; rarity, level coefficient
// and element defences come from the row shared with the twin shield.

#include <string_view>
#include <vector>

#include "game/data/equipment_catalogues.h"
#include "game/data/weapon_rows.h"

namespace game {
namespace {

// The attack figure is entered by hand for each sword, while everything the twins share is fetched
// by row number and so cannot drift apart between the two lists.
struct SwordRow {
  // 2000 plus the row number, so the twin shield's id is this one plus 1000: sword 2044 and shield
  // 3044 are both row 44. Renumbering a sword breaks that pairing.
  std::int64_t id;
  // Twins do not always carry the same name: row 6 is "Exiled Bronze Sword" here and "Exiled
  // Bronze Shield" there, and row 32 is "Desolation" against "Desolation Barrier". Nothing in the
  // build compares names.
  std::string_view name;
  // Rises with every row, but is no fixed multiple of the twin shield's base: row 1 has 44 against
  // 67, row 4 has 88 against 79, and the last row 8388 against 8300.
  std::int64_t base;
};

// One line for each row of the shared defence table. Adding an item means raising kWeaponRows and
// extending this list, the shield list and the defences together, and looking at the last rarity
// block too, since a row past its end is still reported as legendary.
constexpr SwordRow kSwords[kWeaponRows] = {
    {2001, "Purifier", 44},
    {2002, "Fate", 58},
    {2003, "Knight's Fall", 62},
    {2004, "Whistling Carapace", 88},
    {2005, "Crazed Buckler", 103},
    {2006, "Exiled Bronze Sword", 106},
    {2007, "Peace Maker", 139},
    {2008, "Monster", 154},
    {2009, "Warrior Tower Sword", 162},
    {2010, "Brutal Barricade", 186},
    {2011, "Frozen Silver Aegis", 216},
    {2012, "Ghostly Steel Sword Wall", 225},
    {2013, "Cometfall, Sword of the North", 245},
    {2014, "Behemoth, Call of the Prince", 272},
    {2015, "The Light", 304},
    {2016, "Honor's Call", 321},
    {2017, "Enchanted Armament", 350},
    {2018, "Battleworn Heavy Sword", 363},
    {2019, "Barbarian Silver Bastion", 384},
    {2020, "Isolated Mithril Bastion", 409},
    {2021, "Behemoth", 445},
    {2022, "Final Favor", 469},
    {2023, "Domination", 496},
    {2024, "Improved GreatSword", 509},
    {2025, "Barbaric Barricade", 541},
    {2026, "Corroded Ebon Warden", 565},
    {2027, "Gladiator Ebon Heater", 587},
    {2028, "Supernova", 614},
    {2029, "Darkheart", 644},
    {2030, "Ghostwalker", 680},
    {2031, "Replica Guardian", 701},
    {2032, "Desolation", 724},
    {2033, "Hopeless Skeletal Greatshield", 750},
    {2034, "Dancing Skeletal Aegis", 776},
    {2035, "Omega, Terror of Nightmares", 817},
    {2036, "Vacuum, Terror of Executions", 836},
    {2037, "Volcano", 863},
    {2038, "The Sentry", 900},
    {2039, "Willbreaker", 933},
    {2040, "Loyal Armament", 962},
    {2041, "Fragile Barricade", 981},
    {2042, "Warlord's Oak Blockade", 1005},
    {2043, "Soulless Hardwood Blockade", 1043},
    {2044, "The Oculus", 1069},
    {2045, "Valkyrie", 1093},
    {2046, "Wind-Forged Guardian", 1110},
    {2047, "Firesoul Bulwark", 1119},
    {2048, "Grieving Titanium Visage", 1139},
    {2049, "Thunder Hardwood Ward", 1157},
    {2050, "Limbo, Ender of the Plague", 1179},
    {2051, "Cycl", 1210},
    {2052, "Kingdom's Pride", 1234},
    {2053, "Warcry", 1246},
    {2054, "Rune-Forged Buckler", 1281},
    {2055, "Dragon's Heavy Sword", 1289},
    {2056, "Vicious Hardwood Aegis", 1322},
    {2057, "Glimmer", 1344},
    {2058, "Chaos", 1362},
    {2059, "Last Rites", 1390},
    {2060, "Grieving Bastion", 1409},
    {2061, "Heartless Barricade", 1439},
    {2062, "Bloodied Ironbark Guard", 1456},
    {2063, "Blood-Forged Silver Barrier", 1484},
    {2064, "Torrent, Wall of Insanity", 1513},
    {2065, "Night's End, Bond of Widows", 1537},
    {2066, "Eulogy", 1562},
    {2067, "Redemption", 1585},
    {2068, "Loyal Heater", 1605},
    {2069, "Isolated Keeper", 1622},
    {2070, "Mercenary Maple Wall", 1647},
    {2071, "Dancing Willow Bastion", 1677},
    {2072, "Sunward", 1706},
    {2073, "Skullcrusher", 1729},
    {2074, "Divine Light", 1750},
    {2075, "Pride's Ward", 1785},
    {2076, "Defender's Aegis", 1798},
    {2077, "Ebon Bronze Guard", 1827},
    {2078, "Knightfall", 1858},
    {2079, "Bloodlust", 1874},
    {2080, "Honor's End", 1913},
    {2081, "Storm Defender", 1932},
    {2082, "Ancient Light Sword", 1964},
    {2083, "Vengeance Golden Bastion", 1988},
    {2084, "Enforcer, Protector of the Flame", 2014},
    {2085, "Fate, Pact of the West", 2043},
    {2086, "Torrent", 2070},
    {2087, "Dawnbreaker", 2094},
    {2088, "Eclipse", 2109},
    {2089, "Singing Sword", 2147},
    {2090, "Singing Sowrd Hell", 2159},
    {2091, "Mourning Obsidian Heater", 2193},
    {2092, "Sinister Glass Kite Sword", 2228},
    {2093, "Suspension", 2255},
    {2094, "Destiny's Barricade", 2282},
    {2095, "Desire's Buckler", 2299},
    {2096, "Curator Copper Aegis", 2318},
    {2097, "Captain's Golden Guardian", 2344},
    {2098, "Lost Paradise", 2363},
    {2099, "Berg", 2393},
    {2100, "Demonic Blockade", 2413},
    {2101, "Storm-Forged Defender", 2448},
    {2102, "Warsong", 2463},
    {2103, "Wall of Pain", 2485},
    {2104, "Furious Blockade", 2507},
    {2105, "Vindictive Wall", 2539},
    {2106, "Hailstorm Glass Wall", 2556},
    {2107, "Doom's Ivory Kite Sword", 2590},
    {2108, "Voice of Honor", 2611},
    {2109, "Death's Deflection", 2639},
    {2110, "Barrage", 2656},
    {2111, "Rage", 2689},
    {2112, "Malignant Heavy Sword", 2709},
    {2113, "Crazed Defender", 2729},
    {2114, "Vindication Mithril Sword Wall", 2755},
    {2115, "Defender's Ashwood Armament", 2786},
    {2116, "Lightbringer, the Stars", 2805},
    {2117, "Reign Breaker, Foe of Widows", 2831},
    {2118, "Enigma, Sword of Wizardry", 2842},
    {2119, "The Ambassador", 2874},
    {2120, "Betrayal", 2897},
    {2121, "Voice of Pride", 2916},
    {2122, "Doom Buffer", 2934},
    {2123, "Vindictive Barrier", 2965},
    {2124, "Thunder", 3003},
    {2125, "Ebony", 3021},
    {2126, "Dragon's Oak Ward", 3049},
    {2127, "Malice", 3067},
    {2128, "Oathkeeper", 3083},
    {2129, "Glacier", 3096},
    {2130, "Demonic Carapace", 4131},
    {2131, "Legionnaire's Carapace", 4148},
    {2132, "Polished Willow Wall", 4170},
    {2133, "Coliseum", 5214},
    {2134, "Swan Song", 5234},
    {2135, "Hero's Calling", 5248},
    {2136, "Defiled Visage", 6273},
    {2137, "Pride's Kite Sword", 6290},
    {2138, "Hero's Skeletal Armament", 6306},
    {2139, "Knightly Guardian", 7355},
    {2140, "Cataclysmic Ward", 7382},
    {2141, "The End", 8388},
};

// Subtracted from an id to get its row. The shield catalogue has a constant of the same name, and
// the unnamed namespaces keep the two apart. A wrong value would raise no error: sword 2050 less
// 3000 is -950, which the shared lookups accept and answer as a common item with the defences of
// row 1.
constexpr std::int64_t kFirstId = 2000;

}  // namespace

// Walks the list once and joins each line with the shared row data. It differs from
// build_shield_table only in the list, the first id, the kind and the picture folder, so a change
// to the derivation belongs in both if the twins are to stay alike.
EquipmentTable build_sword_table() {
  std::vector<EquipmentRecord> records;
  // The count is known beforehand, so the vector is allocated once and no record is moved by
  // growth.
  records.reserve(kWeaponRows);
  for (const SwordRow& row : kSwords) {
    // Counts from 1 and is used as it is in the picture's file name; weapon_row_defences itself
    // takes off 1 for its array index.
    const int number = static_cast<int>(row.id - kFirstId);
    // Sword 2121 traced: number 121 gives the picture sword_121.png, lies past 120 and so is
    // "legendary", and takes base attack 2916 with defences 293, 296, 299, 299.
    records.push_back(make_equipment_template(row.id, "sword",
                                              "Sprites/Equipments/swords/sword_" + std::to_string(number) + ".png",
                                              row.name, weapon_row_rarity(number), row.base, kWeaponLevelCoeficient,
                                              weapon_row_defences(number)));
  }
  return EquipmentTable(std::move(records));
}

}  // namespace game
