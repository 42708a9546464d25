#pragma once
// The record types of the player state that no catalogue owns. Field order is the order of the
// saved document form.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/numbers/ascii_number.h"
#include "game/numbers/number.h"

namespace game {

// A record with one value under each of a fixed list of text keys ("common", "one", "red", ...).
template <class T, std::size_t N>
struct KeyedSlots {
  std::array<std::string_view, N> keys;
  std::array<T, N> values{};

  T* find(std::string_view key) {
    for (std::size_t i = 0; i < N; ++i)
      if (keys[i] == key) return &values[i];
    return nullptr;
  }
  const T* find(std::string_view key) const { return const_cast<KeyedSlots*>(this)->find(key); }
  static constexpr std::size_t size() { return N; }
};

template <class T>
using RaritySlots = KeyedSlots<T, 4>;
template <class T>
RaritySlots<T> rarity_slots(T value = T{}) {
  return {{"common", "uncommon", "rare", "legendary"}, {value, value, value, value}};
}

struct RebornState {
  std::int64_t level = 18;  // the level at which the next rebirth is offered
  std::int64_t goal = 0;    // the level up to which a running rebirth replays
  std::int64_t quantity = 0;
  bool is_active = false;
};

struct FastForwardState {
  std::int64_t quantity = 0;
  bool active = false;
  bool daily_claimed = false;
};

struct PotionRecord {
  std::string name;
  bool is_equiped = false;  // unlocked and usable on the potion bar
  std::int64_t level = 1;
  std::int64_t quantity = 0;
  Number amount = 0.05;
};
std::array<PotionRecord, 5> default_consumables();

struct PotionDrop {
  std::int64_t health = 1, speed = 1, defense = 1, attack = 1, time_glass = 1;
};

struct ActivePotionFlags {
  bool speed_up = false, defense_up = false, attack_up = false;
};

// The platform's calendar date and time, as the clock returns it.
struct DateTimeRecord {
  std::int64_t year = 1970, month = 1, day = 1, weekday = 4, hour = 0, minute = 0, second = 0;
  bool dst = false;
};

struct TotemState {
  std::optional<DateTimeRecord> last_consume_date;
  std::int64_t quantity = 0;  // days of effect left
  std::int64_t level = 1;
};
using Totems = KeyedSlots<TotemState, 3>;
inline Totems default_totems() { return {{"red", "cyan", "green"}, {}}; }

struct FreeDealSlot {
  bool available = false;
  std::optional<std::int64_t> startedAt;  // unix seconds
  std::int64_t default_time = 3600;
};
using FreeDeals = KeyedSlots<FreeDealSlot, 4>;
inline FreeDeals default_free_deals() { return {{"one", "two", "three", "four"}, {}}; }

struct RewardedVideoFlags {
  bool small = false, medium = false, big = false, huge = false;
};

struct PlayerOptions {
  std::string language = "en";
  bool bgm = true;
  bool sfx = true;
};

using CommanderCoins = RaritySlots<std::int64_t>;

// Each slot holds an owned item's id, a blood-gem id or nothing.
struct ForgeSlots {
  std::optional<std::int64_t> sword, shield, boots, accessory;
};

struct PvpTowerSlot {
  std::int64_t level = 1;
  std::string element = "normal";
};

struct PvpBossLevel {
  std::string name;  // the boss key
  std::int64_t level = 1;
};

struct PvpStats {
  std::int64_t win = 0, lose = 0, draw = 0;
};

struct MatchRecord {
  std::string id;
  DateTimeRecord timestamp;
  bool victory = false;
  bool draw = false;
  std::string player_boss;
  std::string player_name;
  std::string player_id;
  Number player_score = 0;
};

struct PvpDungeon {
  std::optional<std::string> victory;  // "blue", "red" or "draw" after a fight
  std::vector<MatchRecord> matches;
  std::int64_t level = 1;
  std::int64_t times_played = 0;
  Number updated_at = 0;
  PvpStats stats;
  KeyedSlots<PvpTowerSlot, 4> towers{{"1", "2", "3", "4"}, {}};
  std::vector<PvpBossLevel> bosses = default_dungeon_bosses();
  std::string selected_boss = "manhammer";

  PvpBossLevel* find_boss(std::string_view key);
  static std::vector<PvpBossLevel> default_dungeon_bosses();
};

// Another player met in a PVP fight, as the fight and its result know it.
struct OpponentInfo {
  std::string name;
  std::string id;
  Number score = 0;
  std::string boss;  // a boss key of the chain
};

struct DragonRaidState {
  Number dragon_score = 0, dragon_level = 0, high_score = 0, times_played = 0, updated_at = 0;
};

struct DragonRewardRow {
  std::int64_t gem = 0, gold = 0, soul = 0, dragon = 0, score = 0;
};
const std::array<DragonRewardRow, 21>& dragon_reward_rows();

struct TextureEntry {
  std::string_view texture;
  std::string_view name;
};

struct ServerDate {
  std::int64_t year = 0, month = 0, day = 0;
};

struct ServerTime {
  std::int64_t hour = 0, minute = 0, second = 0;
};

// Lifetime totals of one resource; they add the amounts asked, fractions included.
struct TrackCounter {
  Number spent = 0, shop = 0, drop = 0;
};
using TrackCounters = KeyedSlots<TrackCounter, 4>;
inline TrackCounters default_track() { return {{"gold", "soul", "gem", "blood"}, {}}; }

using ChestStock = RaritySlots<AsciiNumber>;

struct PlayerResources {
  static constexpr std::int64_t kMaxChests = 5;  // lucky boxes held of each rarity

  AsciiNumber soul, gold, gem, blood, dragon_stone;
  ChestStock chests = rarity_slots<AsciiNumber>();
  std::int64_t gold_drop_rate = 1;
};

struct CollectedEquip {
  std::int64_t id = 0;
  std::string type;
};

}  // namespace game
