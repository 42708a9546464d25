#pragma once
// The boss challenge's chain of 18 bosses: progress records, fight figures, shot pictures, the
// campaign boss by level, and the daily repeat-win counts. Every boss map is in chain order and
// knows its keys (display names lower-cased without blanks).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/numbers/ascii_number.h"

namespace game {

inline constexpr std::size_t kBossCount = 18;

// Key and display name of boss i of the chain.
std::string_view boss_key(std::size_t index);
std::string_view boss_display_name(std::size_t index);
// The chain index of a key, or nullopt for a key no boss bears.
std::optional<std::size_t> boss_index(std::string_view key);

// One value per boss, in chain order, reachable by index or by key.
template <class T>
struct BossMap {
  std::array<T, kBossCount> values{};

  T* find(std::string_view key) {
    auto index = boss_index(key);
    return index ? &values[*index] : nullptr;
  }
  const T* find(std::string_view key) const {
    auto index = boss_index(key);
    return index ? &values[*index] : nullptr;
  }
  T& operator[](std::size_t index) { return values[index]; }
  const T& operator[](std::size_t index) const { return values[index]; }
  static constexpr std::size_t size() { return kBossCount; }
  auto begin() { return values.begin(); }
  auto end() { return values.end(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
};

// One boss's progress in a chain.
struct BossProgress {
  std::int64_t index = 0;
  std::string name;
  bool completed = false;
  bool enable = false;
  std::string next;  // the key a first win over this boss enables
};
using BossChain = BossMap<BossProgress>;
// Both chains start alike: nothing completed, only "manhammer" enabled.
BossChain default_boss_chain();

// One boss's fight figures.
struct BossStats {
  std::int64_t index = 0;
  std::int64_t level = 0;
  std::string_view size;
  std::int64_t reward = 0;
  std::int64_t health = 0;
  std::int64_t attack = 0;
  std::string_view skill;
  double freq = 0.0;
};
using BossStatsTable = BossMap<BossStats>;
const BossStatsTable& normal_boss_stats();
const BossStatsTable& shadow_boss_stats();

// Picture of each boss's shot.
const BossMap<std::string_view>& boss_fire_table();

// Wins today against each completed normal boss.
using DailyBossCounts = BossMap<AsciiNumber>;

// The campaign boss by level: entry 0 below level 10, otherwise the level's first decimal digit.
inline constexpr std::array<std::string_view, 10> kBossList = {
    "wizard", "manhammer", "wizard", "darkwizard", "archer", "darkarcher", "bard", "sacer", "oldlady", "darkoldlady"};
std::string_view campaign_boss(std::int64_t level);

// The boss to beat next: `sprite` is null once the shadow chain is finished too.
struct NextBossInfo {
  std::optional<std::string> sprite;
  std::string name;
  bool is_shadow = false;
};
NextBossInfo next_boss(const BossChain& normal, const BossChain& shadow);

}  // namespace game
