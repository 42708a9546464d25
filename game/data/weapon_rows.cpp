// The rows that swords and shields share: their rarity blocks and element defences.

#include "game/data/weapon_rows.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace game {
namespace {

constexpr struct {
  int last_row;
  std::string_view rarity;
} kRarityBlocks[] = {{43, "common"}, {91, "uncommon"}, {120, "rare"}, {141, "legendary"}};

// fire, water, light, dark
constexpr ElementDefences kDefences[kWeaponRows] = {
    {9, 9, 9, 9},  // row 1
    {11, 11, 11, 11},  // row 2
    {13, 13, 13, 13},  // row 3
    {15, 16, 16, 16},  // row 4
    {18, 18, 18, 18},  // row 5
    {20, 20, 20, 20},  // row 6
    {22, 23, 23, 23},  // row 7
    {25, 25, 25, 25},  // row 8
    {27, 28, 28, 28},  // row 9
    {29, 30, 30, 30},  // row 10
    {32, 32, 32, 32},  // row 11
    {34, 35, 35, 35},  // row 12
    {36, 37, 37, 37},  // row 13
    {39, 39, 39, 39},  // row 14
    {41, 42, 42, 42},  // row 15
    {43, 44, 44, 44},  // row 16
    {45, 47, 47, 47},  // row 17
    {48, 49, 49, 49},  // row 18
    {50, 51, 51, 51},  // row 19
    {52, 54, 54, 54},  // row 20
    {55, 56, 56, 56},  // row 21
    {57, 59, 59, 59},  // row 22
    {59, 61, 61, 61},  // row 23
    {62, 63, 63, 63},  // row 24
    {64, 66, 66, 66},  // row 25
    {66, 68, 68, 68},  // row 26
    {69, 70, 70, 70},  // row 27
    {71, 73, 73, 73},  // row 28
    {73, 75, 75, 75},  // row 29
    {75, 78, 78, 78},  // row 30
    {78, 80, 80, 80},  // row 31
    {80, 82, 82, 82},  // row 32
    {82, 85, 85, 85},  // row 33
    {85, 87, 87, 87},  // row 34
    {87, 89, 89, 89},  // row 35
    {89, 92, 92, 92},  // row 36
    {92, 94, 94, 94},  // row 37
    {94, 97, 97, 97},  // row 38
    {96, 99, 99, 99},  // row 39
    {99, 101, 101, 101},  // row 40
    {101, 104, 104, 104},  // row 41
    {103, 106, 106, 106},  // row 42
    {106, 109, 109, 109},  // row 43
    {111, 111, 111, 112},  // row 44
    {113, 113, 113, 114},  // row 45
    {115, 115, 115, 116},  // row 46
    {118, 118, 118, 119},  // row 47
    {120, 120, 120, 121},  // row 48
    {122, 122, 123, 124},  // row 49
    {125, 125, 125, 126},  // row 50
    {127, 127, 127, 129},  // row 51
    {129, 130, 130, 131},  // row 52
    {132, 132, 132, 133},  // row 53
    {134, 134, 135, 136},  // row 54
    {136, 137, 137, 138},  // row 55
    {139, 139, 139, 141},  // row 56
    {141, 142, 142, 143},  // row 57
    {143, 144, 144, 146},  // row 58
    {146, 146, 147, 148},  // row 59
    {148, 149, 149, 150},  // row 60
    {150, 151, 152, 153},  // row 61
    {153, 154, 154, 155},  // row 62
    {155, 156, 156, 158},  // row 63
    {157, 158, 159, 160},  // row 64
    {160, 161, 161, 163},  // row 65
    {162, 163, 164, 165},  // row 66
    {165, 166, 166, 168},  // row 67
    {167, 168, 168, 170},  // row 68
    {169, 170, 171, 172},  // row 69
    {172, 173, 173, 175},  // row 70
    {174, 175, 176, 177},  // row 71
    {176, 177, 178, 180},  // row 72
    {179, 180, 180, 182},  // row 73
    {181, 182, 183, 185},  // row 74
    {183, 185, 185, 187},  // row 75
    {186, 187, 188, 189},  // row 76
    {188, 189, 190, 192},  // row 77
    {190, 192, 193, 194},  // row 78
    {193, 194, 195, 197},  // row 79
    {195, 197, 197, 199},  // row 80
    {197, 199, 200, 202},  // row 81
    {200, 201, 202, 204},  // row 82
    {202, 204, 205, 206},  // row 83
    {204, 206, 207, 209},  // row 84
    {207, 209, 209, 211},  // row 85
    {209, 211, 212, 214},  // row 86
    {211, 213, 214, 216},  // row 87
    {214, 216, 217, 219},  // row 88
    {216, 218, 219, 221},  // row 89
    {219, 221, 222, 224},  // row 90
    {222, 223, 223, 225},  // row 91
    {223, 223, 227, 227},  // row 92
    {225, 225, 229, 229},  // row 93
    {227, 228, 231, 231},  // row 94
    {230, 230, 233, 234},  // row 95
    {232, 233, 235, 236},  // row 96
    {234, 235, 238, 239},  // row 97
    {237, 238, 240, 241},  // row 98
    {239, 240, 242, 244},  // row 99
    {241, 243, 244, 246},  // row 100
    {244, 246, 247, 249},  // row 101
    {248, 249, 251, 252},  // row 102
    {250, 251, 253, 254},  // row 103
    {252, 253, 255, 257},  // row 104
    {255, 256, 258, 259},  // row 105
    {257, 258, 260, 262},  // row 106
    {260, 260, 262, 265},  // row 107
    {262, 263, 265, 267},  // row 108
    {265, 265, 267, 270},  // row 109
    {267, 268, 270, 272},  // row 110
    {270, 270, 272, 275},  // row 111
    {272, 272, 274, 278},  // row 112
    {274, 275, 277, 280},  // row 113
    {277, 277, 279, 283},  // row 114
    {279, 280, 282, 285},  // row 115
    {282, 282, 284, 288},  // row 116
    {284, 284, 286, 291},  // row 117
    {287, 287, 289, 293},  // row 118
    {289, 289, 291, 296},  // row 119
    {292, 292, 294, 299},  // row 120
    {293, 296, 299, 299},  // row 121
    {295, 298, 301, 301},  // row 122
    {297, 300, 303, 303},  // row 123
    {300, 302, 305, 305},  // row 124
    {302, 304, 307, 307},  // row 125
    {304, 307, 309, 309},  // row 126
    {307, 309, 311, 312},  // row 127
    {309, 311, 313, 314},  // row 128
    {311, 313, 315, 316},  // row 129
    {314, 316, 318, 318},  // row 130
    {316, 318, 320, 320},  // row 131
    {318, 320, 322, 322},  // row 132
    {321, 322, 324, 325},  // row 133
    {323, 324, 326, 327},  // row 134
    {325, 327, 328, 329},  // row 135
    {328, 329, 330, 331},  // row 136
    {330, 331, 332, 333},  // row 137
    {332, 333, 334, 335},  // row 138
    {335, 336, 337, 338},  // row 139
    {339, 339, 342, 342},  // row 140
    {1341, 1342, 1342, 1344},  // row 141
};

}  // namespace

std::string_view weapon_row_rarity(int row) {
  for (const auto& block : kRarityBlocks)
    if (row <= block.last_row) return block.rarity;
  return kRarityBlocks[std::size(kRarityBlocks) - 1].rarity;
}

const ElementDefences& weapon_row_defences(int row) {
  if (row < 1) row = 1;
  if (row > kWeaponRows) row = kWeaponRows;
  return kDefences[row - 1];
}

EquipmentTable build_weapon_table(std::string_view type, std::int64_t first_id,
                                  std::span<const WeaponRow, kWeaponRows> rows) {
  const std::string kind(type);
  std::vector<EquipmentRecord> records;
  records.reserve(rows.size());
  for (const WeaponRow& row : rows) {
    const int number = static_cast<int>(row.id - first_id);
    std::string texture = "Sprites/Equipments/" + kind + "s/" + kind + "_" + std::to_string(number) + ".png";
    records.push_back(make_equipment_template(row.id, type, std::move(texture), row.name, weapon_row_rarity(number),
                                              row.base, kWeaponLevelCoeficient, weapon_row_defences(number)));
  }
  return EquipmentTable(std::move(records));
}

}  // namespace game
