// The shield catalogue as data: id, display name and base defense; rarity, level coefficient
// and element defences come from the row shared with the twin sword.

#include <string_view>
#include <vector>

#include "game/data/equipment_catalogues.h"
#include "game/data/weapon_rows.h"

namespace game {
namespace {

// Holds only what cannot be worked out from the row number; rarity, element defences and picture
// path all follow from the id in build_shield_table.
struct ShieldRow {
  // 3000 plus the row number, 3001 to 3141, each used once. The id picks the rarity, the element
  // defences and the picture, so changing it moves the shield to another row of the shared data.
  std::int64_t id;
  // Not a key: sword 2001 and shield 3001 are both "Purifier", so items have to be told apart by
  // id. The view points at a string literal, which lives as long as the program.
  std::string_view name;
  // Never falls from one row to the next, though rows 29 and 30 share 240. It climbs in uneven
  // steps, such as 440 to 560 where row 44 starts the uncommon block.
  std::int64_t base;
};

// The size is fixed by kWeaponRows, 141. A longer list does not compile, but a shorter one does:
// the remaining rows would be zero-filled, and an id of 0 would give row number -3000, which the
// shared lookups turn into a common item with the defences of row 1.
constexpr ShieldRow kShields[kWeaponRows] = {
    {3001, "Purifier", 67},
    {3002, "Fate", 69},
    {3003, "Knight's Fall", 75},
    {3004, "Whistling Carapace", 79},
    {3005, "Crazed Buckler", 83},
    {3006, "Exiled Bronze Shield", 90},
    {3007, "Peace Maker", 93},
    {3008, "Monster", 99},
    {3009, "Warrior Tower Shield", 107},
    {3010, "Brutal Barricade", 113},
    {3011, "Frozen Silver Aegis", 116},
    {3012, "Ghostly Steel Shield Wall", 124},
    {3013, "Cometfall, Shield of the North", 129},
    {3014, "Behemoth, Call of the Prince", 138},
    {3015, "The Light", 143},
    {3016, "Honor's Call", 149},
    {3017, "Enchanted Armament", 156},
    {3018, "Battleworn Heavy Shield", 162},
    {3019, "Barbarian Silver Bastion", 170},
    {3020, "Isolated Mithril Bastion", 176},
    {3021, "Behemoth", 184},
    {3022, "Final Favor", 189},
    {3023, "Domination", 199},
    {3024, "Improved Greatshield", 204},
    {3025, "Barbaric Barricade", 211},
    {3026, "Corroded Ebon Warden", 217},
    {3027, "Gladiator Ebon Heater", 223},
    {3028, "Supernova", 235},
    {3029, "Darkheart", 240},
    {3030, "Ghostwalker", 240},
    {3031, "Replica Guardian", 252},
    {3032, "Desolation Barrier", 266},
    {3033, "Hopeless Skeletal Greatshield", 288},
    {3034, "Dancing Skeletal Aegis", 297},
    {3035, "Omega, Terror of Nightmares", 312},
    {3036, "Vacuum, Terror of Executions", 333},
    {3037, "Volcano", 342},
    {3038, "The Sentry", 357},
    {3039, "Willbreaker", 375},
    {3040, "Loyal Armament", 392},
    {3041, "Fragile Barricade", 414},
    {3042, "Warlord's Oak Blockade", 423},
    {3043, "Soulless Hardwood Blockade", 440},
    {3044, "The Oculus", 560},
    {3045, "Valkyrie", 580},
    {3046, "Wind-Forged Guardian", 593},
    {3047, "Firesoul Bulwark", 614},
    {3048, "Grieving Titanium Visage", 643},
    {3049, "Thunder Hardwood Ward", 656},
    {3050, "Limbo, Ender of the Plague", 678},
    {3051, "Cycl", 701},
    {3052, "Kingdom's Pride", 728},
    {3053, "Warcry", 740},
    {3054, "Rune-Forged Buckler", 765},
    {3055, "Dragon's Heavy Shield", 790},
    {3056, "Vicious Hardwood Aegis", 810},
    {3057, "Glimmer", 843},
    {3058, "Chaos", 859},
    {3059, "Last Rites", 881},
    {3060, "Grieving Bastion", 904},
    {3061, "Heartless Barricade", 928},
    {3062, "Bloodied Ironbark Guard", 960},
    {3063, "Blood-Forged Silver Barrier", 974},
    {3064, "Torrent, Wall of Insanity", 1010},
    {3065, "Night's End, Bond of Widows", 1024},
    {3066, "Eulogy", 1060},
    {3067, "Redemption", 1083},
    {3068, "Loyal Heater", 1107},
    {3069, "Isolated Keeper", 1123},
    {3070, "Mercenary Maple Wall", 1147},
    {3071, "Dancing Willow Bastion", 1173},
    {3072, "Sunward", 1207},
    {3073, "Skullcrusher", 1228},
    {3074, "Divine Light", 1259},
    {3075, "Pride's Ward", 1282},
    {3076, "Defender's Aegis", 1304},
    {3077, "Ebon Bronze Guard", 1336},
    {3078, "Knightfall", 1361},
    {3079, "Bloodlust", 1378},
    {3080, "Honor's End", 1414},
    {3081, "Storm Defender", 1428},
    {3082, "Ancient Light Shield", 1466},
    {3083, "Vengeance Golden Bastion", 1488},
    {3084, "Enforcer, Protector of the Flame", 1519},
    {3085, "Fate, Pact of the West", 1533},
    {3086, "Torrent", 1565},
    {3087, "Dawnbreaker", 1584},
    {3088, "Eclipse", 1627},
    {3089, "Singing Shield", 1638},
    {3090, "Singing Shield Wall", 1664},
    {3091, "Mourning Obsidian Heater", 1699},
    {3092, "Sinister Glass Kite Shield", 1700},
    {3093, "Suspension", 1715},
    {3094, "Destiny's Barricade", 1734},
    {3095, "Desire's Buckler", 1749},
    {3096, "Curator Copper Aegis", 1759},
    {3097, "Captain's Golden Guardian", 1772},
    {3098, "Lost Paradise", 1791},
    {3099, "Berg", 1806},
    {3100, "Demonic Blockade", 1827},
    {3101, "Storm-Forged Defender", 1842},
    {3102, "Warsong", 1855},
    {3103, "Wall of Pain", 1870},
    {3104, "Furious Blockade", 1886},
    {3105, "Vindictive Wall", 1899},
    {3106, "Hailstorm Glass Wall", 1912},
    {3107, "Doom's Ivory Kite Shield", 1934},
    {3108, "Voice of Honor", 1942},
    {3109, "Death's Deflection", 1966},
    {3110, "Barrage", 1981},
    {3111, "Rage", 1991},
    {3112, "Malignant Heavy Shield", 2011},
    {3113, "Crazed Defender", 2021},
    {3114, "Vindication Mithril Shield Wall", 2036},
    {3115, "Defender's Ashwood Armament", 2052},
    {3116, "Lightbringer, the Stars", 2068},
    {3117, "Reign Breaker, Foe of Widows", 2088},
    {3118, "Enigma, Shield of Wizardry", 2099},
    {3119, "The Ambassador", 2113},
    {3120, "Betrayal", 2129},
    {3121, "Voice of Pride", 2200},
    {3122, "Doom Buffer", 2214},
    {3123, "Vindictive Barrier", 2226},
    {3124, "Thunder", 2233},
    {3125, "Ebony", 2247},
    {3126, "Dragon's Oak Ward", 2261},
    {3127, "Malice", 2274},
    {3128, "Oathkeeper", 3289},
    {3129, "Glacier", 3306},
    {3130, "Demonic Carapace", 3335},
    {3131, "Legionnaire's Carapace", 4356},
    {3132, "Polished Willow Wall", 4385},
    {3133, "Coliseum", 4413},
    {3134, "Swan Song", 5410},
    {3135, "Hero's Calling", 5430},
    {3136, "Defiled Visage", 5442},
    {3137, "Pride's Kite Shield", 6487},
    {3138, "Hero's Skeletal Armament", 6514},
    {3139, "Knightly Guardian", 6535},
    {3140, "Cataclysmic Ward", 7700},
    {3141, "The End", 8300},
};

// The id just before the first shield, not a shield itself: rows count from 1, so 3001 has to give
// 1. With 3001 here, shield 3044 would be looked up as row 43 and turn from uncommon to common.
constexpr std::int64_t kFirstId = 3000;

}  // namespace

// Builds the whole table anew at each call and hands it over by value. Nothing is cached here, so
// the cost of 141 records is paid every time.
EquipmentTable build_shield_table() {
  std::vector<EquipmentRecord> records;
  records.reserve(kWeaponRows);
  for (const ShieldRow& row : kShields) {
    // Taken from the id, not from the position in the list, so reordering the lines would not
    // change any shield's figures. The result is 1 to 141, so the narrowing to int loses nothing.
    const int number = static_cast<int>(row.id - kFirstId);
    // Shield 3092 traced: number 92 gives the picture shield_92.png, rarity "rare" as the first
    // row past 91, base 1700 and defences 223, 223, 227, 227. The number goes into the file name
    // without leading zeros.
    records.push_back(make_equipment_template(row.id, "shield",
                                              "Sprites/Equipments/shields/shield_" + std::to_string(number) + ".png",
                                              row.name, weapon_row_rarity(number), row.base, kWeaponLevelCoeficient,
                                              weapon_row_defences(number)));
  }
  // Moved, so that the table can take over the vector rather than copy it; nothing reads records
  // afterwards.
  return EquipmentTable(std::move(records));
}

}  // namespace game
