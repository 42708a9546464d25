// The rune catalogue as data: rarity and effect per level of each rune. Pictures and translation
// keys follow the rune's number.

#include "game/data/rune_catalogue.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace game {
namespace {

struct RuneRow {
  std::int64_t id;
  std::string_view rarity;
  double level_coeficient;
};

constexpr RuneRow kRunes[] = {
    {7001, "common", 0.12},    // creep speed
    {7002, "common", 0.5},     // creep attack
    {7003, "common", 0.5},     // creep defense
    {7004, "uncommon", 1},     // no effect
    {7005, "rare", 0.5},       // damage of tower shots on creeps
    {7006, "uncommon", 0.5},   // fire resistance
    {7007, "uncommon", 0.5},   // water resistance
    {7008, "uncommon", 0.5},   // dark resistance
    {7009, "uncommon", 0.5},   // light resistance
    {7010, "legendary", 0.5},  // damage of the campaign boss's shots
    {7011, "legendary", 1},    // health regeneration
    {7012, "rare", 1},         // creep health
    {7013, "legendary", 1},    // idle reward
    {7014, "legendary", 1},    // berserk at low health
    {7015, "rare", 0.5},       // critical hits on bosses
    {7016, "common", 1},       // health potion
    {7017, "common", 1},       // speed potion
    {7018, "rare", 1},         // defense potion
    {7019, "legendary", 0.015},  // time glass
    {7020, "rare", 1},         // attack potion
};

constexpr std::int64_t kNumberBase = 7000;

}  // namespace

RuneTable build_rune_table() {
  std::vector<RuneRecord> records;
  records.reserve(std::size(kRunes));
  for (const RuneRow& row : kRunes) {
    const std::string number = std::to_string(row.id - kNumberBase);
    RuneRecord rune;
    rune.id = row.id;
    rune.level_coeficient = row.level_coeficient;
    rune.texture = "Sprites/UI/Runes/" + std::to_string(row.id) + ".png";
    rune.desc = "RUNE_" + number;
    rune.name = "RUNE_NAME_" + number;
    rune.rarity = std::string(row.rarity);
    records.push_back(std::move(rune));
  }
  return RuneTable(std::move(records));
}

}  // namespace game
