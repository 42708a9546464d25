#pragma once
// A rune from the rune catalogue with the player's (or an opponent's) forge state and level.

#include <cstdint>
#include <string>

#include "game/data/id_table.h"
#include "game/numbers/ascii_number.h"

namespace game {

struct RuneRecord {
  std::int64_t id = 0;
  bool created = false;  // forged; a rune acts only once forged (potion strengths aside)
  double level_coeficient = 0;
  std::string texture;  // "Sprites/UI/Runes/<id>.png"
  std::string desc;     // translation key of the effect text, "RUNE_" + (id − 7000)
  std::string name;     // translation key of the name, "RUNE_NAME_" + (id − 7000)
  AsciiNumber level{1};  // 1 to 100; read through rune_level, which enforces that range
  std::string rarity;
};

// Rune id -> record, 7001 to 7020 ascending.
using RuneTable = IdTable<RuneRecord>;

// The runes by what they do.
struct RuneId {
  static constexpr std::int64_t CREEP_SPEED = 7001;
  static constexpr std::int64_t CREEP_ATTACK = 7002;
  static constexpr std::int64_t CREEP_DEFENSE = 7003;
  static constexpr std::int64_t UNUSED = 7004;  // forged and levelled like the others; nothing reads it
  static constexpr std::int64_t TOWER_SHOT = 7005;
  static constexpr std::int64_t FIRE_RESISTANCE = 7006;
  static constexpr std::int64_t WATER_RESISTANCE = 7007;
  static constexpr std::int64_t DARK_RESISTANCE = 7008;
  static constexpr std::int64_t LIGHT_RESISTANCE = 7009;
  static constexpr std::int64_t BOSS_SHOT = 7010;
  static constexpr std::int64_t REGENERATION = 7011;
  static constexpr std::int64_t CREEP_HEALTH = 7012;
  static constexpr std::int64_t IDLE_REWARD = 7013;
  static constexpr std::int64_t BERSERK = 7014;
  static constexpr std::int64_t CRITICAL_HIT = 7015;
  static constexpr std::int64_t HEALTH_POTION = 7016;
  static constexpr std::int64_t SPEED_POTION = 7017;
  static constexpr std::int64_t DEFENSE_POTION = 7018;
  static constexpr std::int64_t TIME_GLASS = 7019;
  static constexpr std::int64_t ATTACK_POTION = 7020;
};

}  // namespace game
