// The boots catalogue as data. Boots add speed; their element defences follow no common order
// within a row.

#include <iterator>
#include <string_view>
#include <vector>

#include "game/data/equipment_catalogues.h"

namespace game {
namespace {

// One pair of boots. Rarity and level coefficient are stored per row, so the order of the rows
// affects only the order of the finished table.
struct BootsRow {
  std::int64_t id;
  std::string_view name;
  std::string_view rarity;
  std::int64_t base;
  double level_coeficient;
  ElementDefences defences;  // fire, water, light, dark
};

// Ids run from 1001 to 1022 without a gap, and the base value rises with them, by 1 or 2 a step.
// The level coefficient does not follow the rarity blocks: it goes from 0.01 to 0.02 at 1016, in
// the middle of the rare rows. A defence may also fall from one row to the next, as fire does from
// 32 to 30 between 1006 and 1007, so values cannot be derived from their neighbours.
constexpr BootsRow kBoots[] = {
    {1001, "Footguards of Faded Nights", "common", 1, 0.01, {10, 15, 10, 6}},
    {1002, "Footguards of Hallowed Warlords", "common", 2, 0.01, {20, 20, 13, 8}},
    {1003, "Demon Warboots of Ending Misery", "common", 3, 0.01, {23, 22, 15, 9}},
    {1004, "Bone Sabatons of Conquered Trials", "common", 4, 0.01, {27, 23, 25, 11}},
    {1005, "Spite Mithril Sabatons", "common", 5, 0.01, {31, 25, 35, 16}},
    {1006, "Champion Bone Feet", "common", 6, 0.01, {32, 27, 45, 19}},
    {1007, "Vengeful Ebon Stompers", "uncommon", 7, 0.01, {30, 32, 56, 20}},
    {1008, "Woeful Sabatons of Delirium", "uncommon", 8, 0.01, {40, 37, 57, 26}},
    {1009, "Twisted Footguards of Salvation", "uncommon", 9, 0.01, {42, 41, 61, 31}},
    {1010, "Cursed Walkers of Wisdom", "uncommon", 11, 0.01, {46, 44, 68, 56}},
    {1011, "Boots of Blind Voices", "uncommon", 13, 0.01, {48, 47, 71, 65}},
    {1012, "Footpads of Relentless Damnation", "uncommon", 15, 0.01, {51, 49, 73, 78}},
    {1013, "Wool Feet of Condemned Hell", "uncommon", 17, 0.01, {65, 51, 77, 90}},
    {1014, "Quilted Boots of Doomed Sorrow", "rare", 19, 0.01, {78, 51, 79, 102}},
    {1015, "Possessed Heavy Hide Feet", "rare", 20, 0.01, {90, 52, 81, 115}},
    {1016, "Bandit's Cloth Footsteps", "rare", 21, 0.02, {101, 53, 83, 125}},
    {1017, "Footguards of Immortal Fire", "rare", 22, 0.02, {104, 55, 86, 145}},
    {1018, "Peacekeeper's Sandals of Creation", "rare", 23, 0.02, {110, 65, 91, 170}},
    {1019, "Savage Bronze Greatboots", "legendary", 24, 0.02, {125, 76, 95, 178}},
    {1020, "Proud Footguards of the Wind", "legendary", 25, 0.02, {160, 87, 101, 200}},
    {1021, "Howling Mail Greaves", "legendary", 26, 0.02, {180, 90, 110, 201}},
    {1022, "Ebon Boots of Dragons", "legendary", 27, 0.02, {200, 120, 115, 280}},
};

// One below the first id in use, so that picture numbers start at 1: 1001 gives shoe_1.png and
// 1022 gives shoe_22.png.
constexpr std::int64_t kFirstId = 1000;

}  // namespace

// Each call makes a new table in row order. The picture path depends on the id alone, so a new id
// needs a picture with the matching number.
EquipmentTable build_boots_table() {
  std::vector<EquipmentRecord> records;
  records.reserve(std::size(kBoots));
  for (const BootsRow& row : kBoots) {
    records.push_back(make_equipment_template(
        row.id, "boots", "Sprites/Equipments/Boots/shoe_" + std::to_string(row.id - kFirstId) + ".png", row.name,
        row.rarity, row.base, row.level_coeficient, row.defences));
  }
  return EquipmentTable(std::move(records));
}

}  // namespace game
