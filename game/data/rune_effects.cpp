/*
 * Turns a rune's level into the numbers the game applies. Value is coefficient times level; some
 * effects need the rune to be forged, while potions and the time glass work either way and add a
 * fixed base.
 */
#include "game/data/rune_effects.h"

#include <algorithm>

#include "game/data/rune_catalogue.h"

namespace game {

namespace {

constexpr double kPotionBase = 35;
constexpr double kTimeGlassBase = 1.5;
constexpr std::size_t kCriticalListWithoutRune = 101;
constexpr std::int64_t kCriticalListWithRune = 102;

// Includes the time glass, so is_potion_rune is true for it as well.
constexpr struct {
  std::int64_t rune;
  std::string_view potion;
} kPotions[] = {
    {RuneId::HEALTH_POTION, "health_potion"},   {RuneId::SPEED_POTION, "speed_potion"},
    {RuneId::DEFENSE_POTION, "defense_potion"}, {RuneId::TIME_GLASS, "time_glass_potion"},
    {RuneId::ATTACK_POTION, "attack_potion"},
};

// The rune's value whether or not it is forged; a rune the table lacks counts as the catalogue's.
double value_forged_or_not(const RuneTable& runes, std::int64_t id) {
  // Unlike forged_rune_value, this does not test `created`.
  if (const RuneRecord* rune = runes.find(id)) return rune_value(*rune);
  const RuneTable catalogue = build_rune_table();
  const RuneRecord* row = catalogue.find(id);
  return row ? rune_value(*row) : 0;
}

}  // namespace

std::int64_t clamp_rune_level(Number level) {
  return std::clamp(level.whole(), kMinRuneLevel, kMaxRuneLevel);
}

// Only the lower bound is enforced here; clamp_rune_level applies both.
std::int64_t rune_level(const RuneRecord& rune) { return std::max(decrypt(rune.level), kMinRuneLevel); }

double rune_value(const RuneRecord& rune) { return rune.level_coeficient * static_cast<double>(rune_level(rune)); }

std::optional<double> forged_rune_value(const RuneTable& runes, std::int64_t id) {
  const RuneRecord* rune = runes.find(id);
  if (!rune || !rune->created) return std::nullopt;
  return rune_value(*rune);
}

// For a base of 200 and v of 5 this is 5 * (200 / 100) = 10, so raising gives 210 and lowering
// 190.
Number percent_of(Number base, double v) { return Number(v) * (base / 100); }

Number raised_by_percent(Number base, double v) { return base + percent_of(base, v); }

Number lowered_by_percent(Number base, double v) { return base - percent_of(base, v); }

Number idle_reward_with_rune(Number amount, const RuneTable& runes) {
  std::optional<double> v = forged_rune_value(runes, RuneId::IDLE_REWARD);
  return v ? raised_by_percent(amount, *v) : amount;
}

// Without a forged rune the list holds 101 zeros, so no roll can hit.
std::vector<int> critical_hit_list(const RuneTable& runes) {
  std::optional<double> v = forged_rune_value(runes, RuneId::CRITICAL_HIT);
  if (!v) return std::vector<int>(kCriticalListWithoutRune, 0);
  // A value of 5 gives 6 ones and 96 zeros, a chance of 6 in 102. The resize pads with zeros and
  // would also cut off ones beyond 102.
  const std::int64_t ones = Number(*v).whole() + 1;
  std::vector<int> list(static_cast<std::size_t>(ones), 1);
  list.resize(static_cast<std::size_t>(kCriticalListWithRune), 0);
  return list;
}

bool roll_critical_hit(const RuneTable& runes, engine::Random& random) {
  const std::vector<int> list = critical_hit_list(runes);
  return list[random.index(list.size())] == 1;
}

// A rune value of 5 gives (5 + 35) / 100 = 0.4, a fraction, where rune_board_value gives 40.
double potion_strength(const RuneTable& runes, std::int64_t potion_rune) {
  return (value_forged_or_not(runes, potion_rune) + kPotionBase) / 100;
}

double time_glass_seconds(const RuneTable& runes) {
  return value_forged_or_not(runes, RuneId::TIME_GLASS) + kTimeGlassBase;
}

double rune_board_value(const RuneRecord& rune) {
  // Has to come before the potion test, which the time glass also passes and which would add 35
  // instead of 1.5.
  if (rune.id == RuneId::TIME_GLASS) return rune_value(rune) + kTimeGlassBase;
  if (is_potion_rune(rune.id)) return rune_value(rune) + kPotionBase;
  return rune_value(rune);
}

bool is_potion_rune(std::int64_t id) { return !potion_of_rune(id).empty(); }

std::string_view potion_of_rune(std::int64_t id) {
  for (const auto& entry : kPotions)
    if (entry.rune == id) return entry.potion;
  return {};
}

}  // namespace game
