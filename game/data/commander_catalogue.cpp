// The commander catalogue as data: rarity, bonus weights and whether the commander is unlocked
// from the start. The bonus coefficient follows the rarity.

#include "game/data/commander_catalogue.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace game {
namespace {

// One constant row of the catalogue. The coefficient and the picture path are left out because
// build_commander_table derives them from the rarity and the id.
struct CommanderRow {
  std::int64_t id;
  std::string_view rarity;
  CommanderStats stats;  // attack, defense, health
  bool unlocked;
};

// Values are matched by position: commander 5 has attack 7, defense 2, health 1 and starts locked.
// Ids run from 2 to 30 in ascending order, which is the order CommanderTable expects, so a new row
// belongs at its place by id.
constexpr CommanderRow kCommanders[] = {
    {2, "common", {0, 5, 0}, true},
    {3, "common", {0, 0, 5}, true},
    {4, "common", {5, 0, 0}, true},
    {5, "common", {7, 2, 1}, false},
    {6, "common", {11, 7, 4}, false},
    {7, "common", {3, 6, 11}, false},
    {8, "common", {7, 7, 7}, false},
    {9, "common", {10, 10, 2}, false},
    {10, "common", {12, 10, 5}, false},
    {11, "uncommon", {4, 4, 20}, false},
    {12, "uncommon", {4, 12, 16}, false},
    {13, "uncommon", {6, 8, 25}, false},
    {14, "uncommon", {12, 12, 12}, false},
    {15, "uncommon", {16, 12, 10}, false},
    {16, "uncommon", {13, 19, 14}, false},
    {17, "uncommon", {17, 20, 8}, false},
    {18, "uncommon", {5, 9, 32}, false},
    {19, "uncommon", {21, 19, 10}, false},
    {20, "rare", {25, 22, 5}, false},
    {21, "rare", {26, 12, 19}, false},
    {22, "rare", {15, 27, 15}, false},
    {23, "rare", {18, 18, 22}, false},
    {24, "rare", {20, 20, 30}, false},
    {25, "rare", {20, 30, 20}, false},
    {26, "rare", {30, 20, 20}, false},
    {27, "rare", {25, 25, 25}, false},
    {28, "legendary", {35, 35, 50}, false},
    {29, "legendary", {35, 50, 35}, false},
    {30, "legendary", {50, 35, 35}, false},
};

// The rarity texts must match those in kCommanders exactly, since the lookup compares whole
// strings.
constexpr struct {
  std::string_view rarity;
  double coef;
} kCoefficients[] = {{"common", 0.1}, {"uncommon", 0.2}, {"rare", 0.22}, {"legendary", 0.27}};

double coefficient_of(std::string_view rarity) {
  for (const auto& entry : kCoefficients)
    if (entry.rarity == rarity) return entry.coef;
  // A rarity without an entry gets 0, which makes each of that commander's bonuses zero at any
  // level instead of raising an error.
  return 0;
}

}  // namespace

CommanderTable build_commander_table() {
  std::vector<CommanderRecord> records;
  records.reserve(std::size(kCommanders));
  // Fields not assigned here keep the defaults of CommanderRecord, so level, experience and
  // threshold start from there.
  for (const CommanderRow& row : kCommanders) {
    CommanderRecord commander;
    commander.id = row.id;
    commander.coef = coefficient_of(row.rarity);
    commander.avaliable = row.unlocked;
    commander.type = std::string(row.rarity);
    commander.stats = row.stats;
    // The id selects the picture: commander 2 uses "Sprites/Avatars/avatar (2).png".
    commander.texture = "Sprites/Avatars/avatar (" + std::to_string(row.id) + ").png";
    records.push_back(std::move(commander));
  }
  return CommanderTable(std::move(records));
}

}  // namespace game
