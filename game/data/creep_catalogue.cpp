// The creep catalogue as data: one row per creep kind, in catalogue order (the order every
// by-rarity list walks), then the skill table and the skill icons.

#include "game/data/creep_catalogue.h"

#include <iterator>
#include <string_view>

namespace game {
namespace {

// One catalogue row as constant data. Texts are views of literals, which build_creep_table copies
// into the strings of a CreepRecord. Rows are filled by position, so the members have to keep the
// column order of kCreeps.
struct CreepRow {
  // Links the row to its skill in kSkills and to the start values. Rows are not sorted by it (3 is
  // followed by 12), so a row's position cannot stand in for its id.
  std::int64_t id;
  std::string_view name;
  // Rows are not fully grouped by rarity: 43 and 44 are rare but stand among the legendary rows,
  // so a reader has to test each row instead of stopping at the first change.
  std::string_view rarity;
  std::string_view element;  // "" for none
  std::string_view size;
  double respawn_time;
  std::int64_t wave_total;
  // Pairs with the gains by member name, not by place: the Goblin's 450 health goes with the gain
  // of 14, the third number of the next brace, and its 320 attack with 13, the first.
  CreepStats stats;    // health, speed, attack, defense
  // Swapping two whole gains compiles without a word. A fractional speed gain fits only the last
  // place, because braces refuse to narrow a double to the integer members.
  CreepFactor factor;  // attack, defense, health, speed
};

// Columns: id, name, rarity, element, size, respawn time, wave total, stats {health, speed, attack,
// defense}, gains per level {attack, defense, health, speed}: the two braces list them in other orders.
constexpr CreepRow kCreeps[] = {
    {1, "Goblin", "common", "", "small", 0.5, 10, {450, 160, 320, 340}, {13, 9, 14, 0.01}},
    {2, "Slime", "common", "", "small", 0.7, 10, {600, 120, 423, 390}, {8, 6, 23, 0.01}},
    {3, "Bat", "common", "", "small", 0.5, 10, {320, 180, 390, 290}, {11, 9, 20, 0.07}},
    {12, "Stonfi", "common", "fire", "small", 0.4, 16, {420, 150, 330, 312}, {10, 5, 19, 0.03}},
    {13, "Cobra", "common", "dark", "small", 0.4, 14, {540, 149, 290, 287}, {9, 11, 21, 0.05}},
    {14, "Gnoll", "common", "water", "small", 0.5, 12, {390, 155, 321, 354}, {12, 12, 29, 0.06}},
    {28, "Vellacourt", "common", "dark", "medium", 0.8, 12, {610, 145, 329, 412}, {18, 9, 24, 0.01}},
    {34, "Wisp", "common", "light", "small", 0.8, 12, {560, 155, 393, 444}, {15, 15, 19, 0.01}},
    {35, "Golin", "common", "fire", "small", 0.8, 12, {623, 145, 360, 410}, {8, 11, 28, 0.01}},
    {9, "Skel", "uncommon", "", "small", 0.4, 10, {900, 160, 729, 629}, {55, 45, 78, 0.1}},
    {16, "Leaf", "uncommon", "light", "small", 0.4, 25, {980, 145, 690, 710}, {65, 53, 98, 0.1}},
    {19, "Icy", "uncommon", "water", "small", 0.6, 16, {780, 122, 700, 890}, {89, 64, 87, 0.06}},
    {21, "Goblin Rider", "uncommon", "", "big", 1.0, 10, {970, 142, 720, 800}, {88, 45, 65, 0.06}},
    {23, "Compso gnathus", "uncommon", "", "small", 1.0, 15, {890, 114, 680, 650}, {69, 43, 87, 0.06}},
    {29, "Brineheart", "uncommon", "dark", "medium", 0.8, 12, {650, 120, 559, 660}, {75, 56, 92, 0.01}},
    {5, "Imp", "rare", "fire", "big", 0.5, 15, {1490, 120, 1290, 1439}, {120, 120, 120, 0.2}},
    {10, "MrFrog", "rare", "water", "small", 0.2, 15, {1549, 120, 1549, 1589}, {43, 180, 123, 0.3}},
    {15, "Necro", "rare", "dark", "small", 0.8, 5, {1544, 120, 1683, 1438}, {112, 210, 154, 0.1}},
    {17, "Alchemist", "rare", "dark", "big", 0.8, 5, {1290, 120, 1877, 1999}, {160, 190, 144, 0.08}},
    {18, "Minotaur", "rare", "fire", "huge", 1.0, 12, {1390, 120, 1902, 1439}, {143, 210, 172, 0.06}},
    {22, "Chicken", "rare", "", "small", 0.5, 16, {1890, 120, 1785, 1320}, {132, 140, 153, 0.07}},
    {20, "Plague Doctor", "rare", "dark", "medium", 0.8, 12, {1420, 120, 1723, 1598}, {122, 160, 144, 0.06}},
    {30, "Captain Haldor", "rare", "dark", "medium", 0.8, 12, {1445, 120, 1999, 1240}, {113, 190, 132, 0.01}},
    {39, "Mummie", "rare", "dark", "medium", 0.5, 16, {2500, 90, 1200, 850}, {110, 187, 200, 0.0}},
    {4, "Storm", "legendary", "water", "big", 0.5, 7, {2690, 95, 1980, 1980}, {340, 201, 251, 0.01}},
    {6, "Flame", "legendary", "fire", "big", 0.5, 7, {3200, 80, 2100, 2190}, {201, 340, 210, 0.01}},
    {7, "Shadow", "legendary", "dark", "big", 0.5, 7, {2980, 80, 2190, 2490}, {211, 240, 340, 0.03}},
    {8, "Skel King", "legendary", "", "huge", 0.5, 5, {3003, 80, 2290, 2290}, {260, 260, 260, 0.01}},
    {11, "Light", "legendary", "light", "big", 0.5, 7, {2690, 90, 2390, 1890}, {240, 201, 211, 0.03}},
    {24, "Cute Zombie", "legendary", "dark", "medium", 0.8, 5, {2700, 92, 1980, 2000}, {201, 201, 353, 0.01}},
    {25, "Golden Pig", "legendary", "light", "small", 0.8, 12, {2690, 92, 2000, 1650}, {159, 240, 281, 0.01}},
    {26, "Dark Pig", "legendary", "dark", "small", 0.8, 12, {3289, 92, 2389, 1549}, {201, 200, 219, 0.06}},
    {27, "Demon", "legendary", "dark", "medium", 0.8, 8, {2589, 94, 2590, 1890}, {240, 250, 320, 0.01}},
    {31, "Dark Captain", "legendary", "dark", "medium", 0.8, 12, {2890, 106, 2488, 1920}, {240, 190, 199, 0.01}},
    {32, "Banshee", "legendary", "dark", "medium", 0.8, 12, {2690, 106, 2320, 2190}, {189, 214, 341, 0.03}},
    {33, "Witch", "legendary", "dark", "medium", 0.8, 12, {2750, 106, 2900, 2005}, {201, 189, 251, 0.04}},
    {36, "Mr Invisible", "legendary", "light", "medium", 0.8, 4, {1, 112, 3500, 1}, {390, 1, 1, 0.01}},
    {37, "Gargoyle", "legendary", "dark", "medium", 0.6, 8, {3200, 107, 1980, 2800}, {130, 320, 250, 0.01}},
    {38, "Warlock", "legendary", "dark", "medium", 1.0, 12, {2500, 99, 2100, 2300}, {160, 190, 180, 0.01}},
    {40, "Anubis", "legendary", "dark", "medium", 0.8, 4, {2200, 105, 3200, 2700}, {300, 390, 180, 0.01}},
    {41, "Goblin Assassin", "legendary", "", "small", 1.0, 8, {1980, 116, 3200, 1800}, {390, 105, 180, 0.01}},
    {42, "Dragon Slayer", "legendary", "fire", "big", 1.0, 8, {2700, 105, 2650, 2500}, {260, 280, 280, 0.01}},
    {43, "Goblin Shaman", "rare", "light", "small", 0.8, 16, {2500, 90, 980, 1450}, {45, 202, 205, 0.0}},
    {44, "Knight", "rare", "fire", "small", 0.6, 16, {1400, 92, 1390, 1680}, {140, 160, 110, 0.0}},
    {45, "Pixie", "legendary", "light", "big", 1.0, 1, {3200, 125, 1650, 1500}, {160, 140, 380, 0.01}},
};

// Constant form of SkillParameter, with a view in place of the string so that the table can be
// constexpr.
struct SkillParameterRow {
  std::string_view key;
  std::int64_t value;
};

struct SkillRow {
  std::int64_t entry;  // the id of the creep that has the skill
  // Has to be non-empty: SkillRecord::empty() looks at this text alone, so a row without it would
  // count as no skill. It need not be unique; 44 and 45 share one effect but keep separate entries
  // and texts.
  std::string_view effect;
  // A row that names one parameter leaves the second place value-initialised, with an empty key,
  // and skill_table skips it. A third parameter needs a larger array here.
  SkillParameterRow parameters[2];  // a key of "" marks an unused place
};

// A creep missing from this list, such as 1, gets the empty entry 0. Row order does not matter,
// since the rows end up in a map sorted by entry number.
constexpr SkillRow kSkills[] = {
    {4, "water_aura", {{"defense", 35}, {"range", 15}}},  // Storm
    {6, "fire_aura", {{"defense", 35}, {"range", 15}}},  // Flame
    {7, "dark_aura", {{"defense", 35}, {"range", 15}}},  // Shadow
    {8, "skull_ress", {{"chance", 5}}},  // Skel King
    {10, "frog_army", {{"health", 80}}},  // MrFrog
    {11, "light_aura", {{"defense", 35}, {"range", 15}}},  // Light
    {15, "dead_bodies", {{"chance", 5}, {"range", 15}}},  // Necro
    {16, "leaf_med", {{"chance", 50}}},  // Leaf
    {17, "minotaur_transformation", {{"chance", 100}}},  // Alchemist
    {20, "poison", {{"chance", 100}}},  // Plague Doctor
    {22, "frenzy", {{"chance", 100}}},  // Chicken
    {24, "dark_affinity", {{"chance", 100}}},  // Cute Zombie
    {25, "gold_drop", {{"chance", 10}}},  // Golden Pig
    {26, "soul_drop", {{"chance", 10}}},  // Dark Pig
    {27, "burn", {{"chance", 10}}},  // Demon
    {28, "ahoy", {{"value", 25}}},  // Vellacourt
    {29, "run_a_rig", {{"value", 25}}},  // Brineheart
    {30, "give_no_quarter", {{"value", 25}}},  // Captain Haldor
    {31, "dead_man_tell_no_tales", {{"value", 5}}},  // Dark Captain
    {32, "fear", {{"value", 3}}},  // Banshee
    {33, "frog_spell", {{"value", 1}}},  // Witch
    {36, "im_invisible", {{"value", 1}}},  // Mr Invisible
    {37, "like_a_stone", {{"value", 1}}},  // Gargoyle
    {38, "ghost_form", {{"value", 1}}},  // Warlock
    {39, "mummies", {{"value", 1}}},  // Mummie
    {40, "anubis_power", {{"value", 1}}},  // Anubis
    {41, "without_a_sound", {{"value", 1}}},  // Goblin Assassin
    {42, "dragon_blood", {{"value", 1}}},  // Dragon Slayer
    {43, "goblins", {{"value", 1}}},  // Goblin Shaman
    {44, "my_shield", {{"value", 1}}},  // Knight
    {45, "my_shield", {{"value", 1}}},  // Pixie
};

// Creep keys with a skill icon, in listing order, and the two pictures whose file names differ
// from their keys.
constexpr std::string_view kSkillIconKeys[] = {
    "skelking", "storm", "flame", "shadow", "mrfrog", "light", "necro", "leaf", "alchemist", "plaguedoctor",
    "chicken", "cutezombie", "goldenpig", "darkpig", "demon", "vellacourt", "brineheart", "captainhaldor",
    "darkcaptain", "banshee", "witch", "mrinvisible", "gargoyle", "warlock", "mummie", "anubis",
    "goblinassassin", "dragonslayer", "knight", "goblinshaman", "pixie",
};

// Full paths for keys whose picture does not follow the "<key>.png" pattern: one differs in the
// case of its extension, the other in its spelling. Both have to stay exactly as written, since
// file names can be case-sensitive.
constexpr struct {
  std::string_view key;
  std::string_view path;
} kSkillIconExceptions[] = {
    {"cutezombie", "Sprites/Units/skills/cutezombie.PNG"},
    {"goblinassassin", "Sprites/Units/skills/goblinassasin.png"},
};

// Looks for the key among the exceptions first and otherwise builds the path from it, so "storm"
// gives "Sprites/Units/skills/storm.png". An unknown key still gets a path; nothing here checks
// that the picture exists.
std::string skill_icon_path(std::string_view key) {
  for (const auto& exception : kSkillIconExceptions)
    if (exception.key == key) return std::string(exception.path);
  return "Sprites/Units/skills/" + std::string(key) + ".png";
}

// The one creep a new table marks as owned and on the deck.
constexpr std::int64_t kStartCreep = 1;

}  // namespace

// Built on the first call and kept until the program ends, as a function-local static whose
// initialisation runs once even with several threads. Creep records point into this map, so its
// entries must not be removed or replaced.
const SkillTable& skill_table() {
  static const SkillTable table = [] {
    SkillTable out;
    // The default record has an empty effect and so reports empty(). build_creep_table calls at(0)
    // for creeps without a skill, which would throw if this entry were gone.
    out.emplace(0, SkillRecord{});
    for (const SkillRow& row : kSkills) {
      SkillRecord skill;
      skill.entry = row.entry;
      // The translation keys come from the entry number, so entry 4 gets "SKILL_TITLE_4" and
      // "SKILL_4". Renumbering a creep therefore also changes which texts its skill shows.
      skill.name = "SKILL_TITLE_" + std::to_string(row.entry);
      skill.description = "SKILL_" + std::to_string(row.entry);
      skill.effect = std::string(row.effect);
      // Storm yields two parameters, defense 35 and range 15; Skel King yields only chance 5,
      // because its second place has an empty key.
      for (const SkillParameterRow& parameter : row.parameters)
        if (!parameter.key.empty()) skill.parameters.push_back({std::string(parameter.key), parameter.value});
      // emplace keeps an entry that is already there, so a second row for the same creep would be
      // dropped silently.
      out.emplace(row.entry, std::move(skill));
    }
    return out;
  }();
  return table;
}

// Copies each row into a fresh record and leaves the fields it does not set, such as level,
// quantity and the item slots, at the defaults of CreepRecord. Changing those defaults changes a
// new player's start.
CreepTable build_creep_table() {
  const SkillTable& skills = skill_table();
  std::vector<CreepRecord> records;
  records.reserve(std::size(kCreeps));
  for (const CreepRow& row : kCreeps) {
    CreepRecord creep;
    creep.id = row.id;
    creep.respawn_time = row.respawn_time;
    // Skills are numbered by creep id: id 4 finds "water_aura", while id 1 finds nothing and falls
    // back to entry 0.
    auto skill = skills.find(row.id);
    // A borrowed pointer into the static skill table, so it outlives the creep table and is never
    // null here.
    creep.skills = skill != skills.end() ? &skill->second : &skills.at(0);
    creep.element = std::string(row.element);
    creep.size = std::string(row.size);
    creep.factor = row.factor;
    creep.wave_total = row.wave_total;
    creep.stats = row.stats;
    // Owned and on deck are set from the same test, so the start creep is the only one with either
    // flag.
    creep.own = row.id == kStartCreep;
    creep.is_on_deck = row.id == kStartCreep;
    creep.total_in_deck = (row.id == 1 || row.id == 9) ? 1 : 0;  // read by nothing
    creep.rarity = std::string(row.rarity);
    creep.name = std::string(row.name);
    records.push_back(std::move(creep));
  }
  return CreepTable(std::move(records));
}

// Built once from kSkillIconKeys, in that order. The keys are listed by hand and have to match
// what creep_key makes of the names, as "Skel King" becomes "skelking"; a renamed creep needs its
// key changed here too.
const std::vector<SkillIcon>& skill_icons() {
  static const std::vector<SkillIcon> icons = [] {
    std::vector<SkillIcon> out;
    for (std::string_view key : kSkillIconKeys) out.push_back({std::string(key), skill_icon_path(key)});
    return out;
  }();
  return icons;
}

}  // namespace game
