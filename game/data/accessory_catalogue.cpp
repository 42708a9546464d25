// The accessory catalogue as data, in listing order (ascending base value, which mixes the ids):
// twelve rings 4001-4012 and thirty-nine amulets 4013-4051. Accessories add health. Their element
// defences repeat those of sword and shield rows.

#include <iterator>
#include <string_view>
#include <vector>

#include "game/data/equipment_catalogues.h"
#include "game/data/weapon_rows.h"

namespace game {
namespace {

// One listed accessory. Rarity, picture and defences are not stored: they are worked out from the
// listing position or the id.
struct AccessoryRow {
  std::int64_t id;
  std::string_view name;
  std::int64_t base;
};

// The order of the rows carries meaning, because a row's rarity comes from its place and not from
// its id. Inserting or moving a row shifts the rarity of its neighbours at the block edges: 4021
// is 13th and common, 4022 is 14th and uncommon. Adding rows also calls for new limits in
// kRarityBlocks.
constexpr AccessoryRow kAccessories[] = {
    {4004, "Jade Eradication Ring", 120},
    {4013, "Storm-Forged Amulet", 390},
    {4014, "War Amulet", 464},
    {4015, "Amulet of Pain", 551},
    {4016, "Furious Amulet", 696},
    {4002, "Ruby Eradication Ring", 738},
    {4017, "Ostrell Amulet", 872},
    {4018, "Hailstorm Amulet", 1043},
    {4019, "Doom's Ivory Kite Shield", 1179},
    {4005, "Silver Ring", 1315},
    {4008, "Eye Eradication Ring", 1512},
    {4020, "Voice of Honor", 1694},
    {4021, "Death's Deflection", 1850},
    {4022, "Barrage", 2028},
    {4006, "Ruby Eradication Ring", 2033},
    {4023, "Rage Amulet", 2036},
    {4024, "Malignant Amulet", 2040},
    {4025, "Crazed Defender", 2046},
    {4026, "Vindication Amulet", 2050},
    {4010, "Silver Hex Ring", 2050},
    {4027, "Defender's Ashwood Armament", 2061},
    {4028, "Lightbringer, the Stars", 2074},
    {4029, "Reign Breaker, Foe of Widows", 2085},
    {4030, "Enigma, Shield of Wizardry", 2104},
    {4031, "The Ambassador", 2117},
    {4032, "Betrayal", 2129},
    {4033, "Voice of Pride", 2200},
    {4034, "Doom Buffer", 2216},
    {4035, "Vindictive Barrier", 2222},
    {4012, "Silver Skull Ring", 2237},
    {4036, "Thunder Amulet", 2246},
    {4037, "Ebony", 2264},
    {4038, "Dragon's Oak Ward", 2271},
    {4039, "Malice", 2281},
    {4009, "Eradication Ring", 2300},
    {4040, "Oath Amulet", 2304},
    {4041, "Glacier", 2317},
    {4042, "Demonic Carapace", 2329},
    {4003, "Saphire Eradication Ring", 2345},
    {4043, "Legionnaire's Carapace", 2356},
    {4044, "Polished Willow Amulet", 3369},
    {4045, "Coliseum", 3635},
    {4046, "Swan Song Amulet", 4268},
    {4007, "Jade Hell Ring", 4694},
    {4047, "Hero's Calling Amulet", 5375},
    {4048, "Defiled Visage", 5824},
    {4001, "Perfect Gold Ring", 6480},
    {4049, "Pride's Kite Amulet", 6795},
    {4050, "Hero's Skeletal Armament", 7271},
    {4011, "Hex Skull Ring", 7670},
    {4051, "Knightly Guardian", 8710},
};

// Listing positions 1-13 common, 14-26 uncommon, 27-40 rare, 41-51 legendary.
constexpr struct {
  // Inclusive and counted from 1; the blocks must stand in ascending order, as the first one that
  // reaches the position wins.
  int last_position;
  std::string_view rarity;
} kRarityBlocks[] = {{13, "common"}, {26, "uncommon"}, {40, "rare"}, {51, "legendary"}};

// Ids up to this one are rings, higher ones amulets; amulet picture numbers are also counted from
// it, so 4013 has number 1.
constexpr std::int64_t kLastRing = 4012;
constexpr std::int64_t kLastAmulet = 4051;
// Written out here because the last amulet does not take its defences from the weapon rows.
constexpr ElementDefences kLastAmuletDefences = {1339, 1339, 1342, 1342};

// Position 26 fails the first limit, 13, and meets the second, giving "uncommon"; 27 goes on to
// "rare".
std::string_view rarity_at(int position) {
  for (const auto& block : kRarityBlocks)
    if (position <= block.last_position) return block.rarity;
  // A position past the last limit, such as 52, counts as the last block.
  return kRarityBlocks[std::size(kRarityBlocks) - 1].rarity;
}

// Ring 4000 + k has the defences of row 89 + k, amulet i (up to 4050) those of row i − 3911.
ElementDefences defences_of(std::int64_t id) {
  // Tested first, since the amulet formula below would otherwise send 4051 to row 140.
  if (id == kLastAmulet) return kLastAmuletDefences;
  // The rows run on without a gap from rings to amulets: 4001 takes row 90, 4012 row 101, 4013 row
  // 102 and 4050 row 139.
  if (id <= kLastRing) return weapon_row_defences(static_cast<int>(id - 4000 + 89));
  return weapon_row_defences(static_cast<int>(id - 3911));
}

// Pictures are numbered from 1 within each kind: ring 4012 shows ring_12.png and amulet 4013 shows
// amulet_1.png.
std::string texture_of(std::int64_t id) {
  if (id <= kLastRing) return "Sprites/Equipments/rings/ring_" + std::to_string(id - 4000) + ".png";
  std::int64_t number = id - kLastRing;
  // By the plain count 4039 would be 27 and 4051 would be 39, so these two lines exchange the
  // numbers.
  if (id == 4039) number = 39;  // these two amulets show each other's picture
  if (id == kLastAmulet) number = 27;
  return "Sprites/Equipments/amulets/amulet_" + std::to_string(number) + ".png";
}

// Shared by all accessories, unlike the boots, whose rows each carry their own.
constexpr double kLevelCoeficient = 0.5;

}  // namespace

// Builds a new table on each call, keeping the listing order of kAccessories.
EquipmentTable build_accessory_table() {
  std::vector<EquipmentRecord> records;
  records.reserve(std::size(kAccessories));
  int position = 0;
  for (const AccessoryRow& row : kAccessories) {
    // Raised before use, because the rarity limits count from 1 while the loop starts at 0.
    ++position;
    records.push_back(make_equipment_template(row.id, "accessory", texture_of(row.id), row.name, rarity_at(position),
                                              row.base, kLevelCoeficient, defences_of(row.id)));
  }
  return EquipmentTable(std::move(records));
}

}  // namespace game
