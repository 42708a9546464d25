#pragma once
// What runes do, as the code that computes each affected figure applies it. A rune's value is
// v = level_coeficient × level; a rune acts only once forged, except that the potion runes give
// their potion's strength from their level either way. Creep runes come from the table of the
// creep's owner; every other rune from the player's own table.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/services/random.h"
#include "game/data/rune_record.h"
#include "game/numbers/number.h"

namespace game {

inline constexpr std::int64_t kMinRuneLevel = 1;
inline constexpr std::int64_t kMaxRuneLevel = 100;

// The creep runes in the order a new creep takes them, after its level, items and abilities and
// before totems and running potions (regeneration reads the health before the health rune).
inline constexpr std::array<std::int64_t, 9> kCreepRuneOrder = {
    RuneId::CREEP_SPEED,      RuneId::CREEP_ATTACK,     RuneId::CREEP_DEFENSE,
    RuneId::FIRE_RESISTANCE,  RuneId::WATER_RESISTANCE, RuneId::DARK_RESISTANCE,
    RuneId::LIGHT_RESISTANCE, RuneId::REGENERATION,     RuneId::CREEP_HEALTH};

// The berserk rune wakes the first time a creep's health falls to this share of its maximum.
inline constexpr double kBerserkHealthShare = 0.15;

// A level as a document carries it, cut into 1..100.
std::int64_t clamp_rune_level(Number level);

// The level every effect reads: the stored level, at least 1. A rune saved above 100 acts at its
// saved level until the next document write brings it down to 100.
std::int64_t rune_level(const RuneRecord& rune);

// v = level_coeficient × level.
double rune_value(const RuneRecord& rune);

// v of a forged rune of the table; none when the table lacks the rune or it is not forged.
std::optional<double> forged_rune_value(const RuneTable& runes, std::int64_t id);

// v per cent of base, computed as v × (base / 100): a whole base divides with whole-number
// division (250 gives 2, 99 gives 0), a real base divides exactly.
Number percent_of(Number base, double v);
Number raised_by_percent(Number base, double v);   // base + v per cent of it
Number lowered_by_percent(Number base, double v);  // base − v per cent of it

// An idle reward amount (soul, gold or blood) with rune 7013: raised by v per cent when forged.
Number idle_reward_with_rune(Number amount, const RuneTable& runes);

// The draw list of a creep reaching a boss: with rune 7015 forged, c + 1 ones and 101 − c zeros
// (c = v cut), else 101 zeros. A 1 drawn makes the hit critical (twice the creep's attack).
std::vector<int> critical_hit_list(const RuneTable& runes);
bool roll_critical_hit(const RuneTable& runes, engine::Random& random);

// Strength p = (v + 35) / 100 of the health, speed, defense or attack potion, from its rune's
// level whether or not the rune is forged (a rune the table lacks counts at level 1).
double potion_strength(const RuneTable& runes, std::int64_t potion_rune);

// How long the time glass stops every tower: v + 1.5 seconds of rune 7019, forged or not.
double time_glass_seconds(const RuneTable& runes);

// The figure the rune board shows after the rune's text: v for runes 7001-7015, v + 35 for the
// potion runes, and for the time glass its v + 1.5 seconds.
double rune_board_value(const RuneRecord& rune);

bool is_potion_rune(std::int64_t id);
// The potion record a potion rune makes usable ("health_potion" ...); "" for other runes.
std::string_view potion_of_rune(std::int64_t id);

}  // namespace game
