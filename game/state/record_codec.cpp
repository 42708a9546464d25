/*
 * Turns the player's saved records into engine::Variant documents and back. Most records have a
 * field table that pairs each document key with a struct member, and writer and reader share that
 * table, so a field added there is both saved and loaded. Keyed slot records do the same for each
 * key over a set of defaults, and the PvP dungeon is put together by hand from such parts. A
 * reader returns nullopt when it cannot use the value as a whole; checks that the tables do not
 * express, such as calendar dates or known names, follow the table read.
 */
#include "game/state/record_codec.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "engine/services/clock.h"
#include "game/data/equipment_catalogues.h"
#include "game/state/constants.h"
#include "game/state/document_fields.h"
#include "game/state/document_limits.h"
#include "game/state/document_values.h"

namespace game::codec {
namespace {

using doc::Field;
using doc::fields_to_variant;
using doc::read_at_least;
using doc::read_fields;
using doc::read_record;
using doc::value_of;
using doc::write_fields;
using engine::Dictionary;
using engine::VariantArray;

// The third argument is the field's lower limit, here 1 for a level and 0 for counts. The key
// strings are the saved form, so renaming one would cut off the values already stored under it.
constexpr std::tuple kRebornFields{Field{"level", &RebornState::level, 1}, Field{"goal", &RebornState::goal, 0},
                                   Field{"quantity", &RebornState::quantity, 0},
                                   Field{"is_active", &RebornState::is_active}};
constexpr std::tuple kFastForwardFields{Field{"quantity", &FastForwardState::quantity, 0},
                                        Field{"active", &FastForwardState::active},
                                        Field{"daily_claimed", &FastForwardState::daily_claimed}};
// After the potion's "name", which the reader leaves to the slot.
constexpr std::tuple kPotionFields{
    Field{"is_equiped", &PotionRecord::is_equiped}, Field{"level", &PotionRecord::level, 1},
    Field{"quantity", &PotionRecord::quantity, 0}, Field{"amount", &PotionRecord::amount}};
constexpr std::tuple kOptionFields{Field{"language", &PlayerOptions::language}, Field{"bgm", &PlayerOptions::bgm},
                                   Field{"sfx", &PlayerOptions::sfx}};
// No limits stand here because a valid day depends on month and year; read_date_time checks the
// fields together.
constexpr std::tuple kDateTimeFields{
    Field{"year", &DateTimeRecord::year},     Field{"month", &DateTimeRecord::month},
    Field{"day", &DateTimeRecord::day},       Field{"weekday", &DateTimeRecord::weekday},
    Field{"hour", &DateTimeRecord::hour},     Field{"minute", &DateTimeRecord::minute},
    Field{"second", &DateTimeRecord::second}, Field{"dst", &DateTimeRecord::dst}};
constexpr std::tuple kFreeDealFields{Field{"available", &FreeDealSlot::available},
                                     Field{"startedAt", &FreeDealSlot::startedAt},
                                     Field{"default_time", &FreeDealSlot::default_time, 0}};
constexpr std::tuple kTotemFields{Field{"last_consume_date", &TotemState::last_consume_date},
                                  Field{"quantity", &TotemState::quantity, 0}, Field{"level", &TotemState::level, 1}};
constexpr std::tuple kMatchFields{Field{"id", &MatchRecord::id},
                                  Field{"timestamp", &MatchRecord::timestamp},
                                  Field{"victory", &MatchRecord::victory},
                                  Field{"draw", &MatchRecord::draw},
                                  Field{"player_boss", &MatchRecord::player_boss},
                                  Field{"player_name", &MatchRecord::player_name},
                                  Field{"player_id", &MatchRecord::player_id},
                                  Field{"player_score", &MatchRecord::player_score}};
constexpr std::tuple kDragonRaidFields{
    Field{"dragon_score", &DragonRaidState::dragon_score}, Field{"dragon_level", &DragonRaidState::dragon_level},
    Field{"high_score", &DragonRaidState::high_score}, Field{"times_played", &DragonRaidState::times_played},
    Field{"updated_at", &DragonRaidState::updated_at}};
constexpr std::tuple kTrackFields{Field{"spent", &TrackCounter::spent}, Field{"shop", &TrackCounter::shop},
                                  Field{"drop", &TrackCounter::drop}};
constexpr std::tuple kServerDateFields{Field{"year", &ServerDate::year}, Field{"month", &ServerDate::month},
                                       Field{"day", &ServerDate::day}};
constexpr std::tuple kServerTimeFields{Field{"hour", &ServerTime::hour}, Field{"minute", &ServerTime::minute},
                                       Field{"second", &ServerTime::second}};

bool is_map(const Variant& value) { return value.is_dictionary(); }

bool is_language(std::string_view code) {
  return code == Constants::ENGLISH || code == Constants::PORTUGUESE || code == Constants::SPANISH ||
         code == Constants::ITALIAN;
}

bool is_element(std::string_view text) {
  return text == Constants::NORMAL || text == Constants::FIRE || text == Constants::WATER || text == Constants::LIGHT ||
         text == Constants::DARK;
}

// Writes all N slots in the order of slots.keys, including those still at their defaults; write
// turns one slot value into its document form.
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
  // slots arrives by value holding the defaults, so the caller's copy stays untouched. A value
  // that is no map gives nullopt, while an empty map gives the defaults back.
  if (!is_map(value)) return std::nullopt;
  for (std::size_t i = 0; i < N; ++i) {
    if (const Variant* entry = doc::field(value, slots.keys[i])) read(*entry, slots.values[i]);
  }
  return slots;
}

// Slots whose records each have a field table.
template <class T, std::size_t N, class... F>
Variant slot_records_to_variant(const KeyedSlots<T, N>& slots, const std::tuple<Field<T, F>...>& fields) {
  return slots_to_variant(slots, [&](const T& record) { return fields_to_variant(record, fields); });
}

// read_fields works on the slot's default record in place, so an entry that lacks a field keeps
// that slot's own default and not the one of the type.
template <class T, std::size_t N, class... F>
std::optional<KeyedSlots<T, N>> read_slot_records(const Variant& value, KeyedSlots<T, N> slots,
                                                  const std::tuple<Field<T, F>...>& fields) {
  return read_slots(value, std::move(slots),
                    [&](const Variant& entry, T& record) { read_fields(entry, record, fields); });
}

}  // namespace

Variant to_variant(const RebornState& value) { return fields_to_variant(value, kRebornFields); }
std::optional<RebornState> read_reborn(const Variant& value) { return read_record(value, kRebornFields); }

Variant to_variant(const FastForwardState& value) { return fields_to_variant(value, kFastForwardFields); }
std::optional<FastForwardState> read_fast_forward(const Variant& value) {
  return read_record(value, kFastForwardFields);
}

Variant to_variant(const PotionRecord& value) {
  Dictionary out;
  out.set("name", value.name);
  write_fields(out, value, kPotionFields);
  return out;
}

// Only the name comes from slot. Level, quantity and the rest start from the defaults of
// PotionRecord, so a field missing in the document does not take over the slot's value.
std::optional<PotionRecord> read_potion(const Variant& value, const PotionRecord& slot) {
  if (!is_map(value)) return std::nullopt;
  PotionRecord out;
  out.name = slot.name;
  read_fields(value, out, kPotionFields);
  return out;
}

Variant to_variant(const PlayerOptions& value) { return fields_to_variant(value, kOptionFields); }

std::optional<PlayerOptions> read_options(const Variant& value) {
  std::optional<PlayerOptions> out = read_record(value, kOptionFields);
  // An unknown code falls back to the default language alone; the bgm and sfx settings just read
  // are kept.
  if (out && !is_language(out->language)) out->language = PlayerOptions{}.language;
  return out;
}

Variant to_variant(const DateTimeRecord& value) { return fields_to_variant(value, kDateTimeFields); }
std::optional<DateTimeRecord> read_date_time(const Variant& value) {
  std::optional<DateTimeRecord> out = read_record(value, kDateTimeFields);
  // One impossible part rejects the whole record: 30 February gives nullopt even with a good time
  // of day. weekday and dst are not compared with the date.
  if (out && !(engine::is_calendar_date(out->year, out->month, out->day) &&
               engine::is_time_of_day(out->hour, out->minute, out->second))) {
    return std::nullopt;
  }
  return out;
}

Variant to_variant(const FreeDeals& value) { return slot_records_to_variant(value, kFreeDealFields); }
std::optional<FreeDeals> read_free_deals(const Variant& value) {
  return read_slot_records(value, default_free_deals(), kFreeDealFields);
}

Variant to_variant(const Totems& value) { return slot_records_to_variant(value, kTotemFields); }
std::optional<Totems> read_totems(const Variant& value) {
  return read_slot_records(value, default_totems(), kTotemFields);
}

Variant to_variant(const MatchRecord& value) { return fields_to_variant(value, kMatchFields); }

namespace {
// Applied on reading only; to_variant writes as many matches as the dungeon holds.
constexpr std::size_t kMaxMatches = 10;
}  // namespace

Variant to_variant(const PvpDungeon& value) {
  Dictionary out;
  out.set("victory", value_of(value.victory));
  VariantArray matches;
  matches.reserve(value.matches.size());
  for (const MatchRecord& match : value.matches) matches.push_back(to_variant(match));
  out.set("matches", std::move(matches));
  out.set("level", value.level);
  out.set("times_played", value.times_played);
  out.set("updated_at", value_of(value.updated_at));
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
  // The name serves as the map key and is repeated in the entry; on reading, the key alone decides
  // which boss is meant.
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

// Each part is read by itself over a default PvpDungeon, so a missing or unusable part keeps its
// default and the others still load. Only a value that is no map fails as a whole.
std::optional<PvpDungeon> read_pvp_dungeon(const Variant& value) {
  if (!is_map(value)) return std::nullopt;
  PvpDungeon out;
  // Read into a local first, so a text other than the three known results leaves out.victory at
  // its default.
  std::optional<std::string> victory;
  doc::read(value, "victory", victory);
  if (victory == "blue" || victory == "red" || victory == "draw") out.victory = victory;
  // Unreadable entries are dropped before the list is cut, so they take no place: 14 entries with
  // one unreadable leave 13, of which the first 3 are erased and the last 10 stay. The newest must
  // therefore stand at the end.
  if (const VariantArray* matches = doc::list(doc::field(value, "matches"))) {
    for (const Variant& entry : *matches) {
      if (auto match = read_record(entry, kMatchFields)) {
        // A history saved with an opponent's whole name (however long it was) keeps it short from now on.
        match->player_name = shown_name(match->player_name);
        out.matches.push_back(std::move(*match));
      }
    }
    // Only the newest matches are kept.
    if (out.matches.size() > kMaxMatches) out.matches.erase(out.matches.begin(), out.matches.end() - kMaxMatches);
  }
  doc::read(value, "level", out.level);
  // Limited on both sides, unlike the tower and boss levels below: 0 becomes 1 and 9 becomes 5.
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
  // Walks the stored map but changes only bosses the default dungeon already has: find_boss gives
  // null for others, and these are skipped. The name inside an entry is not read.
  if (const engine::Dictionary* bosses = doc::map(doc::field(value, "bosses"))) {
    for (const auto& [key, entry] : *bosses) {
      PvpBossLevel* boss = key.is_string() ? out.find_boss(key.as_string()) : nullptr;
      if (boss) read_at_least(entry, "level", boss->level, 1);
    }
  }
  // A selection counts only if it names a boss of this dungeon; otherwise the default one stays
  // selected.
  std::string selected = out.selected_boss;
  doc::read(value, "selected_boss", selected);
  if (out.find_boss(selected)) out.selected_boss = selected;
  return out;
}

Variant to_variant(const DragonRaidState& value) { return fields_to_variant(value, kDragonRaidFields); }
std::optional<DragonRaidState> read_dragon_raid(const Variant& value) { return read_record(value, kDragonRaidFields); }

Variant to_variant(const CommanderCoins& value) {
  return slots_to_variant(value, [](std::int64_t coins) { return Variant(coins); });
}

std::optional<CommanderCoins> read_commander_coins(const Variant& value) {
  return read_slots(value, rarity_slots<std::int64_t>(0), [](const Variant& entry, std::int64_t& coins) {
    // A negative amount becomes 0, so -5 loads as 0; an entry that is no whole number leaves the 0
    // the slot started with.
    if (auto amount = doc::whole(&entry)) coins = std::max<std::int64_t>(*amount, 0);
  });
}

Variant to_variant(const TrackCounters& value) { return slot_records_to_variant(value, kTrackFields); }
std::optional<TrackCounters> read_track(const Variant& value) {
  return read_slot_records(value, default_track(), kTrackFields);
}

Variant to_variant(const ServerDate& value) { return fields_to_variant(value, kServerDateFields); }
std::optional<ServerDate> read_server_date(const Variant& value) {
  std::optional<ServerDate> out = read_record(value, kServerDateFields);
  // The date is used whole or not at all: month 13 gives nullopt instead of a date with a replaced
  // month.
  if (out && !engine::is_calendar_date(out->year, out->month, out->day)) return std::nullopt;
  return out;
}

Variant to_variant(const ServerTime& value) { return fields_to_variant(value, kServerTimeFields); }
std::optional<ServerTime> read_server_time(const Variant& value) {
  std::optional<ServerTime> out = read_record(value, kServerTimeFields);
  if (out && !engine::is_time_of_day(out->hour, out->minute, out->second)) return std::nullopt;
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

// Entries are filtered one by one, so a bad one costs only itself and the order of the rest is
// kept. nullopt means the value was no list; an empty list gives an empty vector.
std::optional<std::vector<CollectedEquip>> read_collected_equips(const Variant& value) {
  const VariantArray* entries = value.array_ptr();
  if (!entries) return std::nullopt;
  EquipmentRows rows;
  std::unordered_set<std::int64_t> seen;
  std::vector<CollectedEquip> out;
  for (const Variant& entry : *entries) {
    auto id = doc::whole(doc::field(entry, "id"));
    auto type = doc::text(doc::field(entry, "type"));
    // The order of the tests matters. id and type must be present before they are dereferenced,
    // and seen.insert comes last so that an entry the equipment rows do not know cannot use up its
    // id. An id counts once whatever its type: of two known entries with id 7 the first stays.
    if (id && type && rows.find(*type, *id) && seen.insert(*id).second) out.push_back({*id, std::move(*type)});
  }
  return out;
}

}  // namespace game::codec
