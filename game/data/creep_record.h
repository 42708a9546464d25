#pragma once
// A creep kind from the creep catalogue with the player's progress merged in, and its skill entry.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/id_table.h"
#include "game/numbers/ascii_number.h"

namespace game {

struct SkillParameter {
  std::string key;
  std::int64_t value = 0;
};

// One entry of the skill table. Entry 0 is the empty entry of every creep without a skill.
// The stored parameters are data only: battle code switches a skill on by its effect key.
struct SkillRecord {
  std::int64_t entry = 0;
  std::string name;         // translation key of the title, "SKILL_TITLE_" + entry
  std::string description;  // translation key of the text, "SKILL_" + entry
  std::string effect;       // effect key, "" for the empty entry
  std::vector<SkillParameter> parameters;

  bool empty() const { return effect.empty(); }
};

// Entry number -> skill; entries live for the whole run and are shared by every creep table.
using SkillTable = std::map<std::int64_t, SkillRecord>;

struct CreepStats {
  std::int64_t health = 0;
  std::int64_t speed = 0;
  std::int64_t attack = 0;
  std::int64_t defense = 0;
};

// Gains per level.
struct CreepFactor {
  std::int64_t attack = 0;
  std::int64_t defense = 0;
  std::int64_t health = 0;
  double speed = 0;
};

struct CreepImmunities {
  bool freeze = false;
};

struct CreepRecord {
  std::int64_t id = 0;
  double respawn_time = 0;  // seconds between two sends
  AsciiNumber rank;
  const SkillRecord* skills = nullptr;  // never null in a built table; the empty entry for none
  std::string element;                  // "water", "fire", "light", "dark", or "" for none
  std::string size;                     // "small", "medium", "big" or "huge"
  CreepImmunities immunities;
  CreepFactor factor;
  std::int64_t wave_total = 0;  // sends per stage
  CreepStats stats;
  std::int64_t cards_needed_level_up = 1;
  bool is_shiny = false;
  bool own = false;
  bool is_on_deck = false;
  std::int64_t limit = 1;
  std::int64_t total_in_deck = 0;
  AsciiNumber level{1};
  AsciiNumber quantity{1};
  std::string rarity;
  std::string name;  // display name, shown as it stands
  std::optional<std::int64_t> sword;
  std::optional<std::int64_t> shield;
  std::optional<std::int64_t> boots;
  std::optional<std::int64_t> accessory;

  bool has_element() const { return !element.empty(); }
  bool has_skill() const { return skills && !skills->empty(); }
};

// Creep id -> record, in catalogue order.
using CreepTable = IdTable<CreepRecord>;

// The creep key: the display name without spaces, lower-cased ("Goblin Rider" -> "goblinrider").
// It names the creep's animation, its card picture and its skill icon.
std::string creep_key(std::string_view name);

// One more copy of a creep from any card reward: an owned creep's quantity grows by one; an
// unowned creep becomes owned and its first copy is the quantity of 1 it already has.
void gain_creep_copy(CreepRecord& creep);

// The send button's picture of a creep key.
std::string creep_card_image(std::string_view key);

}  // namespace game
