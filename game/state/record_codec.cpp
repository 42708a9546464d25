#include "game/state/record_codec.h"

#include <algorithm>

#include "game/data/equipment_catalogues.h"
#include "game/state/document_values.h"

namespace game::codec {
namespace {

using engine::Dictionary;
using engine::VariantArray;
using doc::read_at_least;

Variant number(Number value) { return doc::to_variant(value); }

template <class T>
Variant optional_value(const std::optional<T>& value) {
  return value ? Variant(*value) : Variant();
}

bool is_map(const Variant& value) { return value.is_dictionary(); }

bool is_element(std::string_view text) {
  return text == "normal" || text == "fire" || text == "water" || text == "light" || text == "dark";
}

template <class T, std::size_t N, class Write>
Variant slots_to_variant(const KeyedSlots<T, N>& slots, Write write) {
  Dictionary out;
  out.reserve(N);
  for (std::size_t i = 0; i < N; ++i) out.set(slots.keys[i], write(slots.values[i]));
  return out;
}

// Reads each known key of a slot record; unknown keys are skipped, missing ones keep defaults.
template <class T, std::size_t N, class Read>
std::optional<KeyedSlots<T, N>> read_slots(const Variant& value, KeyedSlots<T, N> slots, Read read) {
  if (!is_map(value)) return std::nullopt;
  for (std::size_t i = 0; i < N; ++i) {
    if (const Variant* entry = doc::field(value, slots.keys[i])) read(*entry, slots.values[i]);
  }
  return slots;
}

}  // namespace

Variant to_variant(const RebornState& value) {
  Dictionary out;
  out.set("level", value.level);
  out.set("goal", value.goal);
  out.set("quantity", value.quantity);
  out.set("is_active", value.is_active);
  return out;
}

std::optional<RebornState> read_reborn(const Variant& value) {
  if (!is_map(value)) return std::nullopt;
  RebornState out;
  read_at_least(value, "level", out.level, 1);
  read_at_least(value, "goal", out.goal, 0);
  read_at_least(value, "quantity", out.quantity, 0);
  doc::read(value, "is_active", out.is_active);
  return out;
}

Variant to_variant(const FastForwardState& value) {
  Dictionary out;
  out.set("quantity", value.quantity);
  out.set("active", value.active);
  out.set("daily_claimed", value.daily_claimed);
  return out;
}

std::optional<FastForwardState> read_fast_forward(const Variant& value) {
  if (!is_map(value)) return std::nullopt;
  FastForwardState out;
  read_at_least(value, "quantity", out.quantity, 0);
  doc::read(value, "active", out.active);
  doc::read(value, "daily_claimed", out.daily_claimed);
  return out;
}

Variant to_variant(const PotionRecord& value) {
  Dictionary out;
  out.set("name", value.name);
  out.set("is_equiped", value.is_equiped);
  out.set("level", value.level);
  out.set("quantity", value.quantity);
  out.set("amount", number(value.amount));
  return out;
}

std::optional<PotionRecord> read_potion(const Variant& value, const PotionRecord& slot) {
  if (!is_map(value)) return std::nullopt;
  PotionRecord out;
  out.name = slot.name;
  doc::read(value, "is_equiped", out.is_equiped);
  read_at_least(value, "level", out.level, 1);
  read_at_least(value, "quantity", out.quantity, 0);
  doc::read(value, "amount", out.amount);
  return out;
}

Variant to_variant(const PlayerOptions& value) {
  Dictionary out;
  out.set("language", value.language);
  out.set("bgm", value.bgm);
  out.set("sfx", value.sfx);
  return out;
}

std::optional<PlayerOptions> read_options(const Variant& value) {
  if (!is_map(value)) return std::nullopt;
  PlayerOptions out;
  std::string language = out.language;
  doc::read(value, "language", language);
  if (language == "en" || language == "pt" || language == "es" || language == "it") out.language = language;
  doc::read(value, "bgm", out.bgm);
  doc::read(value, "sfx", out.sfx);
  return out;
}

Variant to_variant(const DateTimeRecord& value) {
  Dictionary out;
  out.set("year", value.year);
  out.set("month", value.month);
  out.set("day", value.day);
  out.set("weekday", value.weekday);
  out.set("hour", value.hour);
  out.set("minute", value.minute);
  out.set("second", value.second);
  out.set("dst", value.dst);
  return out;
}

std::optional<DateTimeRecord> read_date_time(const Variant& value) {
  if (!is_map(value)) return std::nullopt;
  DateTimeRecord out;
  doc::read(value, "year", out.year);
  doc::read(value, "month", out.month);
  doc::read(value, "day", out.day);
  doc::read(value, "weekday", out.weekday);
  doc::read(value, "hour", out.hour);
  doc::read(value, "minute", out.minute);
  doc::read(value, "second", out.second);
  doc::read(value, "dst", out.dst);
  return out;
}

Variant to_variant(const FreeDeals& value) {
  return slots_to_variant(value, [](const FreeDealSlot& slot) {
    Dictionary out;
    out.set("available", slot.available);
    out.set("startedAt", optional_value(slot.startedAt));
    out.set("default_time", slot.default_time);
    return Variant(std::move(out));
  });
}

std::optional<FreeDeals> read_free_deals(const Variant& value) {
  return read_slots(value, default_free_deals(), [](const Variant& entry, FreeDealSlot& slot) {
    doc::read(entry, "available", slot.available);
    doc::read(entry, "startedAt", slot.startedAt);
    read_at_least(entry, "default_time", slot.default_time, 0);
  });
}

Variant to_variant(const Totems& value) {
  return slots_to_variant(value, [](const TotemState& totem) {
    Dictionary out;
    out.set("last_consume_date", totem.last_consume_date ? to_variant(*totem.last_consume_date) : Variant());
    out.set("quantity", totem.quantity);
    out.set("level", totem.level);
    return Variant(std::move(out));
  });
}

std::optional<Totems> read_totems(const Variant& value) {
  return read_slots(value, default_totems(), [](const Variant& entry, TotemState& totem) {
    if (const Variant* date = doc::field(entry, "last_consume_date")) totem.last_consume_date = read_date_time(*date);
    read_at_least(entry, "quantity", totem.quantity, 0);
    read_at_least(entry, "level", totem.level, 1);
  });
}

Variant to_variant(const MatchRecord& value) {
  Dictionary out;
  out.set("id", value.id);
  out.set("timestamp", to_variant(value.timestamp));
  out.set("victory", value.victory);
  out.set("draw", value.draw);
  out.set("player_boss", value.player_boss);
  out.set("player_name", value.player_name);
  out.set("player_id", value.player_id);
  out.set("player_score", number(value.player_score));
  return out;
}

namespace {
std::optional<MatchRecord> read_match(const Variant& value) {
  if (!is_map(value)) return std::nullopt;
  MatchRecord out;
  doc::read(value, "id", out.id);
  if (const Variant* stamp = doc::field(value, "timestamp")) {
    out.timestamp = read_date_time(*stamp).value_or(DateTimeRecord{});
  }
  doc::read(value, "victory", out.victory);
  doc::read(value, "draw", out.draw);
  doc::read(value, "player_boss", out.player_boss);
  doc::read(value, "player_name", out.player_name);
  doc::read(value, "player_id", out.player_id);
  doc::read(value, "player_score", out.player_score);
  return out;
}

constexpr std::size_t kMaxMatches = 10;
}  // namespace

Variant to_variant(const PvpDungeon& value) {
  Dictionary out;
  out.set("victory", optional_value(value.victory));
  VariantArray matches;
  matches.reserve(value.matches.size());
  for (const MatchRecord& match : value.matches) matches.push_back(to_variant(match));
  out.set("matches", std::move(matches));
  out.set("level", value.level);
  out.set("times_played", value.times_played);
  out.set("updated_at", number(value.updated_at));
  Dictionary stats;
  stats.set("win", value.stats.win);
  stats.set("lose", value.stats.lose);
  stats.set("draw", value.stats.draw);
  out.set("stats", std::move(stats));
  out.set("towers", slots_to_variant(value.towers, [](const PvpTowerSlot& slot) {
            Dictionary tower;
            tower.set("level", slot.level);
            tower.set("element", slot.element);
            return Variant(std::move(tower));
          }));
  Dictionary bosses;
  bosses.reserve(value.bosses.size());
  for (const PvpBossLevel& boss : value.bosses) {
    Dictionary entry;
    entry.set("name", boss.name);
    entry.set("level", boss.level);
    bosses.set(boss.name, std::move(entry));
  }
  out.set("bosses", std::move(bosses));
  out.set("selected_boss", value.selected_boss);
  return out;
}

std::optional<PvpDungeon> read_pvp_dungeon(const Variant& value) {
  if (!is_map(value)) return std::nullopt;
  PvpDungeon out;
  std::optional<std::string> victory;
  doc::read(value, "victory", victory);
  if (victory == "blue" || victory == "red" || victory == "draw") out.victory = victory;
  if (const VariantArray* matches = doc::list(doc::field(value, "matches"))) {
    for (const Variant& entry : *matches)
      if (auto match = read_match(entry)) out.matches.push_back(std::move(*match));
    // Only the newest matches are kept.
    if (out.matches.size() > kMaxMatches) out.matches.erase(out.matches.begin(), out.matches.end() - kMaxMatches);
  }
  doc::read(value, "level", out.level);
  out.level = std::clamp<std::int64_t>(out.level, 1, 5);
  read_at_least(value, "times_played", out.times_played, 0);
  doc::read(value, "updated_at", out.updated_at);
  if (const Variant* stats = doc::field(value, "stats")) {
    read_at_least(*stats, "win", out.stats.win, 0);
    read_at_least(*stats, "lose", out.stats.lose, 0);
    read_at_least(*stats, "draw", out.stats.draw, 0);
  }
  if (const Variant* towers = doc::field(value, "towers")) {
    auto read_tower = [](const Variant& entry, PvpTowerSlot& slot) {
      read_at_least(entry, "level", slot.level, 1);
      std::string element = slot.element;
      doc::read(entry, "element", element);
      if (is_element(element)) slot.element = element;
    };
    if (auto slots = read_slots(*towers, out.towers, read_tower)) out.towers = *slots;
  }
  if (const engine::Dictionary* bosses = doc::map(doc::field(value, "bosses"))) {
    for (const auto& [key, entry] : *bosses) {
      PvpBossLevel* boss = key.is_string() ? out.find_boss(key.as_string()) : nullptr;
      if (boss) read_at_least(entry, "level", boss->level, 1);
    }
  }
  std::string selected = out.selected_boss;
  doc::read(value, "selected_boss", selected);
  if (out.find_boss(selected)) out.selected_boss = selected;
  return out;
}

Variant to_variant(const DragonRaidState& value) {
  Dictionary out;
  out.set("dragon_score", number(value.dragon_score));
  out.set("dragon_level", number(value.dragon_level));
  out.set("high_score", number(value.high_score));
  out.set("times_played", number(value.times_played));
  out.set("updated_at", number(value.updated_at));
  return out;
}

std::optional<DragonRaidState> read_dragon_raid(const Variant& value) {
  if (!is_map(value)) return std::nullopt;
  DragonRaidState out;
  doc::read(value, "dragon_score", out.dragon_score);
  doc::read(value, "dragon_level", out.dragon_level);
  doc::read(value, "high_score", out.high_score);
  doc::read(value, "times_played", out.times_played);
  doc::read(value, "updated_at", out.updated_at);
  return out;
}

Variant to_variant(const CommanderCoins& value) {
  return slots_to_variant(value, [](std::int64_t coins) { return Variant(coins); });
}

std::optional<CommanderCoins> read_commander_coins(const Variant& value) {
  return read_slots(value, rarity_slots<std::int64_t>(0), [](const Variant& entry, std::int64_t& coins) {
    if (auto amount = doc::whole(&entry)) coins = std::max<std::int64_t>(*amount, 0);
  });
}

Variant to_variant(const TrackCounters& value) {
  return slots_to_variant(value, [](const TrackCounter& counter) {
    Dictionary out;
    out.set("spent", number(counter.spent));
    out.set("shop", number(counter.shop));
    out.set("drop", number(counter.drop));
    return Variant(std::move(out));
  });
}

std::optional<TrackCounters> read_track(const Variant& value) {
  return read_slots(value, default_track(), [](const Variant& entry, TrackCounter& counter) {
    doc::read(entry, "spent", counter.spent);
    doc::read(entry, "shop", counter.shop);
    doc::read(entry, "drop", counter.drop);
  });
}

Variant to_variant(const ServerDate& value) {
  Dictionary out;
  out.set("year", value.year);
  out.set("month", value.month);
  out.set("day", value.day);
  return out;
}

std::optional<ServerDate> read_server_date(const Variant& value) {
  if (!is_map(value)) return std::nullopt;
  ServerDate out;
  doc::read(value, "year", out.year);
  doc::read(value, "month", out.month);
  doc::read(value, "day", out.day);
  return out;
}

Variant to_variant(const ServerTime& value) {
  Dictionary out;
  out.set("hour", value.hour);
  out.set("minute", value.minute);
  out.set("second", value.second);
  return out;
}

std::optional<ServerTime> read_server_time(const Variant& value) {
  if (!is_map(value)) return std::nullopt;
  ServerTime out;
  doc::read(value, "hour", out.hour);
  doc::read(value, "minute", out.minute);
  doc::read(value, "second", out.second);
  return out;
}

Variant to_variant(const std::vector<CollectedEquip>& value) {
  VariantArray out;
  out.reserve(value.size());
  for (const CollectedEquip& equip : value) {
    Dictionary entry;
    entry.set("id", equip.id);
    entry.set("type", equip.type);
    out.push_back(std::move(entry));
  }
  return out;
}

std::optional<std::vector<CollectedEquip>> read_collected_equips(const Variant& value) {
  const VariantArray* entries = value.array_ptr();
  if (!entries) return std::nullopt;
  std::vector<CollectedEquip> out;
  for (const Variant& entry : *entries) {
    auto id = doc::whole(doc::field(entry, "id"));
    auto type = doc::text(doc::field(entry, "type"));
    if (!id || !type) continue;
    if (std::find(kEquipmentKinds.begin(), kEquipmentKinds.end(), *type) == kEquipmentKinds.end()) continue;
    bool seen = std::any_of(out.begin(), out.end(), [&](const CollectedEquip& equip) { return equip.id == *id; });
    if (!seen) out.push_back({*id, std::move(*type)});
  }
  return out;
}

}  // namespace game::codec
