// The player document's top level as one table (see document_body.h). Every document is outside
// input: a key's reader takes only values of the right kind and known ids, cuts whole numbers
// toward zero and keeps counters in their ranges, so nothing a document holds throws.

#include "game/state/document_body.h"

#include <algorithm>

#include "engine/scene/scene_tree.h"
#include "engine/services/clock.h"
#include "game/data/chromas_data.h"
#include "game/state/document_fields.h"
#include "game/state/document_forms.h"
#include "game/state/document_limits.h"
#include "game/state/document_values.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/record_codec.h"
#include "game/state/utils.h"

namespace game {

using engine::Dictionary;
using engine::Variant;
using engine::VariantArray;

namespace {

// ---- Writing ---------------------------------------------------------------------------------

template <class List>
Variant list_of(const List& values) {
  // Number elements go through doc::to_variant, while other kinds build a Variant directly. The
  // choice is made at compile time, so a new element type needs a Variant constructor or a branch
  // of its own.
  VariantArray out;
  out.reserve(values.size());
  for (const auto& value : values) {
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, Number>) out.push_back(doc::to_variant(value));
    else out.push_back(Variant(value));
  }
  return out;
}

// Null when the state is not in a scene tree or the tree offers no clock. The two time rows below
// test for this and write a fallback value.
const engine::Clock* clock_of(const Global& state) {
  return state.tree() ? state.tree()->service<engine::Clock>() : nullptr;
}

// day/month/year - hour:minute:second, numbers without leading zeros.
std::string human_time(const engine::DateTime& local) {
  return std::to_string(local.day) + "/" + std::to_string(local.month) + "/" + std::to_string(local.year) + " - " +
         std::to_string(local.hour) + ":" + std::to_string(local.minute) + ":" + std::to_string(local.second);
}

// Nests creep, then colour, then the two flags `selected` and `own`. Each inner dictionary is
// moved into its parent once filled, so nothing may be added to it after the set call.
Variant colors_variant(const ChromaMap& colors) {
  Dictionary out;
  out.reserve(colors.size());
  for (const auto& [creep, palette] : colors) {
    Dictionary states;
    states.reserve(palette.size());
    for (const auto& [colour, state] : palette) {
      Dictionary entry;
      entry.set("selected", state.selected);
      entry.set("own", state.own);
      states.set(colour, std::move(entry));
    }
    out.set(creep, std::move(states));
  }
  return out;
}

Variant wallet_variant(Global& state) {
  const PlayerResources& wallet = state.player_resources;
  Dictionary chests;
  // The wallet keeps chest counts as AsciiNumber, but the document holds them decrypted.
  // read_wallet encrypts them again, so both sides must change together.
  for (std::size_t i = 0; i < wallet.chests.size(); ++i) chests.set(wallet.chests.keys[i], decrypt(wallet.chests.values[i]));
  Dictionary resources;
  resources.set("soul", state.get_soul());
  resources.set("gold", state.get_gold());
  resources.set("gem", state.get_gems());
  resources.set("blood", state.get_blood());
  resources.set("dragon_stone", state.get_dragon_stone());
  resources.set("chests", std::move(chests));
  resources.set("gold_drop_rate", wallet.gold_drop_rate);
  return resources;
}

// ---- Reading ---------------------------------------------------------------------------------

// The AsciiNumber of a whole field no lower than `floor`; `out` stays when the field is unfit.
void read_encoded(const Variant& map, std::string_view key, AsciiNumber& out, std::int64_t floor) {
  // The floor is applied before encrypting: with a floor of 0 a saved -5 is stored as 0, and a
  // saved 7 stays 7.
  if (auto value = doc::whole(doc::field(map, key))) out = encrypt(std::max(*value, floor));
}

void read_wallet(const Variant& resources, PlayerResources& wallet) {
  read_encoded(resources, "soul", wallet.soul, 0);
  read_encoded(resources, "gold", wallet.gold, 0);
  read_encoded(resources, "gem", wallet.gem, 0);
  read_encoded(resources, "blood", wallet.blood, 0);
  read_encoded(resources, "dragon_stone", wallet.dragon_stone, 0);
  if (const Variant* chests = doc::field(resources, "chests")) {
    // The loop runs over the wallet's own chest keys, not the document's, so a chest name the
    // wallet does not know is ignored and a chest the document lacks keeps its count.
    for (std::size_t i = 0; i < wallet.chests.size(); ++i)
      read_encoded(*chests, wallet.chests.keys[i], wallet.chests.values[i], 0);
  }
}

void read_level(const Variant& level, Global& state) {
  doc::read(level, "level", state.currentLevel);
  doc::read(level, "sublevel", state.current_sub_level);
  doc::read(level, "last_sub_level", state.last_sub_level);
  // The limits are applied after the reads to whatever the state then holds, so they also cover a
  // field the document left out. A level of 0 becomes 1 and a sublevel of 9 becomes 5, while
  // last_sub_level may be 0.
  state.currentLevel = std::max<std::int64_t>(state.currentLevel, 1);
  state.current_sub_level = std::clamp<std::int64_t>(state.current_sub_level, 1, 5);
  state.last_sub_level = std::clamp<std::int64_t>(state.last_sub_level, 0, 5);
}

void read_daily_bosses(const Variant& saved, DailyBossCounts& counts) {
  const Dictionary* entries = doc::map(&saved);
  if (!entries) return;
  for (const auto& [key, value] : *entries) {
    // The kind test comes first because as_string is meant for text keys only. find yields null
    // for a key no boss bears, and that entry is skipped. Bosses the document does not mention
    // keep their present count.
    AsciiNumber* count = key.is_string() ? counts.find(key.as_string()) : nullptr;
    if (!count) continue;
    if (auto wins = doc::whole(&value)) *count = encrypt(std::max<std::int64_t>(*wins, 0));
  }
}

void read_bosses_by_name(const Variant& list, BossChain& chain) {
  for (const Variant& entry : doc::entries_of(&list)) {
    auto name = doc::text(doc::field(entry, "name"));
    if (!name) continue;
    // Bosses are matched by name, not by place, so a shorter or reordered list still reaches the
    // right ones. When a name occurs twice in the list, the later entry is applied over the
    // earlier one.
    for (BossProgress& boss : chain) {
      if (boss.name != *name) continue;
      // The form is first filled from the boss's present progress, then the entry is read over it
      // and the result written back. Starting from an empty form would lose the present values of
      // fields the entry does not carry.
      CompressedBoss form = CompressedBoss::of(boss);
      form.read(entry);
      form.apply_to(boss);
    }
  }
}

// Keeps the newest `limit` entries.
template <class T>
void keep_newest(std::vector<T>& entries, std::size_t limit) {
  // New entries are at the back, so the surplus goes from the front: 5 entries with a limit of 3
  // lose the first 2. The size test is needed, since for a shorter list end() - limit would point
  // before begin().
  if (entries.size() > limit) entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(limit));
}

// An id as the back end sends them: a number, or a text of at most kMaxIdBytes.
bool is_plain_id(const Variant& id) {
  // The byte bound limits one text id and the callers' `limit` bounds their number, so together
  // they cap how much a loaded list can hold.
  return id.is_number() || (id.is_string() && id.as_string().size() <= kMaxIdBytes);
}

// The newest `limit` plain ids of a list; `out` stays when the value is no list.
void read_id_list(const Variant& value, VariantArray& out, std::size_t limit) {
  const VariantArray* ids = doc::list(&value);
  if (!ids) return;
  // Cleared only once the value is known to be a list, so an empty list does empty `out`. Unfit
  // ids are dropped before the cut and use up no room: of 10 ids with 4 unfit and a limit of 5, 6
  // pass and the last 5 stay.
  out.clear();
  for (const Variant& id : *ids)
    if (is_plain_id(id)) out.push_back(id);
  keep_newest(out, limit);
}

// The newest `limit` entries that `read` accepts; `out` stays when the value is no list.
template <class T, class Read>
void read_list(const Variant& value, std::vector<T>& out, std::size_t limit, Read read) {
  // `read` takes a pointer to the entry and returns an optional, where nullopt drops that entry
  // alone and the rest of the list is still read. As in read_id_list, filtering comes before the
  // cut to `limit`.
  const VariantArray* entries = doc::list(&value);
  if (!entries) return;
  out.clear();
  for (const Variant& entry : *entries)
    if (auto item = read(&entry)) out.push_back(std::move(*item));
  keep_newest(out, limit);
}

std::optional<std::string> read_code(const Variant* value) {
  std::optional<std::string> code = doc::text(value);
  // An overlong text is refused whole, not shortened, because a cut text would be a different
  // code. read_list then leaves the entry out.
  if (code && code->size() > kMaxIdBytes) return std::nullopt;
  return code;
}

// The soft reset's answered versions decide whether the other two soft-reset keys are read.
constexpr std::string_view kUsedSoftResets = "used_soft_resets";
// Looks the key up in the whole body, not in the row's own value, so the answer does not depend on
// the order in which the rows are read.
bool has_soft_resets(const BodyValue& in) { return doc::field(in.body, kUsedSoftResets) != nullptr; }

// ---- Row makers ------------------------------------------------------------------------------

// A key that is one member of a plain kind (a whole number, a figure, a flag, a text).
template <auto member>
BodyKey plain(std::string_view key) {
  // The member pointer is a template argument, so the lambdas need no capture and each member gets
  // its own pair of functions. The reader looks the field up again by in.key in in.body, which
  // lets doc::read choose the conversion from the member's type.
  return {key, [](Global& state) { return doc::value_of(state.*member); },
          [](Global& state, const BodyValue& in) { doc::read(in.body, in.key, state.*member); }};
}

// A key that is one record with its document form in record_codec.h; an unfit value leaves it.
template <auto member, auto read>
BodyKey record(std::string_view key) {
  // `read` sees only the document's value, not the current record, and a successful read replaces
  // the whole record. What a field missing from the document becomes is therefore settled in the
  // codec function.
  return {key, [](Global& state) { return codec::to_variant(state.*member); },
          [](Global& state, const BodyValue& in) { state.*member = read(in.value).value_or(state.*member); }};
}

}  // namespace

// Each row pairs a key with a function that writes it from the state and, where there is one, a
// function that reads it back. The key strings are the document's format, so renaming one cuts it
// off from documents already stored. The table is built on the first call and shared by all later
// ones.
const std::vector<BodyKey>& Global::body_keys() {
  static const std::vector<BodyKey> keys = {
      {"daily_bosses",
       [](Global& state) {
         Dictionary counts;
         counts.reserve(kBossCount);
         // Writes all 18 bosses, zero counts included, keyed by boss_key. read_daily_bosses finds
         // them by the same keys, so the order in the document does not matter.
         for (std::size_t i = 0; i < kBossCount; ++i) counts.set(boss_key(i), decrypt(state.daily_bosses[i]));
         return Variant(std::move(counts));
       },
       [](Global& state, const BodyValue& in) { read_daily_bosses(in.value, state.daily_bosses); }},
      {"promo_code_taken", [](Global& state) { return list_of(state.promo_code_taken); },
       [](Global& state, const BodyValue& in) {
         read_list(in.value, state.promo_code_taken, kMaxRecordedIds, read_code);
       }},
      plain<&Global::time_played>("time_played"),
      {"soft_reset_soul_spent", [](Global& state) { return doc::to_variant(state.soft_reset_soul_spent); },
       [](Global& state, const BodyValue& in) {
         // A document without the used_soft_resets key leaves the present amount alone, even if it
         // carries this field. The avail_soft_resets row follows the same rule.
         if (has_soft_resets(in)) doc::read(in.body, in.key, state.soft_reset_soul_spent);
       }},
      {"avail_soft_resets", [](Global& state) { return Variant(state.avail_soft_resets); },
       [](Global& state, const BodyValue& in) {
         if (has_soft_resets(in)) read_id_list(in.value, state.avail_soft_resets, kMaxVersions);
       }},
      {kUsedSoftResets, [](Global& state) { return list_of(state.used_soft_resets); },
       [](Global& state, const BodyValue& in) {
         // The lambda gives doc::number the one-pointer shape that read_list calls, and an entry
         // that is no number is dropped.
         read_list(in.value, state.used_soft_resets, kMaxVersions, [](const Variant* v) { return doc::number(v); });
       }},
      plain<&Global::country_code>("country_code"),
      // Colours: the local file keys creeps by whole numbers, JSON by text.
      {"colors",
       [](Global& state) {
         ChromasData* colours = state.chromas();
         // Without a colour store the key is still written, with a null value. Reading needs both
         // the store and a dictionary, so such a document leaves the colours as they are.
         return colours ? colors_variant(colours->get_data()) : Variant();
       },
       [](Global& state, const BodyValue& in) {
         ChromasData* colours = state.chromas();
         const Dictionary* saved = doc::map(&in.value);
         if (colours && saved) state.read_colors(*saved, colours->get_data(), colours->get_colors_params());
       }},
      plain<&Global::already_in_discord>("already_in_discord"),
      plain<&Global::power>("power"),
      record<&Global::equipments_owned, codec::read_collected_equips>("equipments_owned"),
      plain<&Global::last_screen>("last_screen"),
      {"messages_read", [](Global& state) { return Variant(state.messages_read); },
       [](Global& state, const BodyValue& in) { read_id_list(in.value, state.messages_read, kMaxRecordedIds); }},
      plain<&Global::is_blocked>("is_blocked"),
      plain<&Global::blocker_reason>("blocker_reason"),
      {"version", [](Global& state) { return doc::to_variant(state.current_version); }},
      {"mobile_updated_time",
       [](Global& state) {
         // Without a clock the time is written as 0. This row has no reader, like the version row
         // before it and the readable time after it, so the value is made anew at each write and a
         // loaded document cannot set it.
         const engine::Clock* clock = clock_of(state);
         return Variant(clock ? clock->unix_seconds() : 0);
       }},
      {"mobile_updated_time_human",
       [](Global& state) {
         const engine::Clock* clock = clock_of(state);
         return Variant(human_time(clock ? clock->local_datetime() : engine::DateTime{}));
       }},
      plain<&Global::player_name>("player_name"),
      {"units", [](Global& state) { return Utils::compress_units(state.Units); },
       [](Global& state, const BodyValue& in) { apply_by_id<CompressedUnit>(state.Units, &in.value); }},
      {"available_equips", [](Global& state) { return Utils::compress_available_equips(state.available_equips); },
       [](Global& state, const BodyValue& in) {
         // The result replaces the whole list, so the kind is tested first: a value that is no
         // list keeps the present equips, while an empty list is still handed on.
         if (doc::list(&in.value)) state.available_equips = Utils::uncompress_available_equips(in.value);
       }},
      {"player_resources", [](Global& state) { return wallet_variant(state); },
       [](Global& state, const BodyValue& in) { read_wallet(in.value, state.player_resources); }},
      {"level",
       [](Global& state) {
         Dictionary level;
         level.set("level", state.currentLevel);
         level.set("sublevel", state.current_sub_level);
         level.set("last_sub_level", state.last_sub_level);
         return Variant(std::move(level));
       },
       [](Global& state, const BodyValue& in) { read_level(in.value, state); }},
      {"runes", [](Global& state) { return Utils::compress_runes(state.runes); },
       [](Global& state, const BodyValue& in) { apply_by_id<CompressedRune>(state.runes, &in.value); }},
      {"deck", [](Global& state) { return list_of(state.deck); },
       [](Global& state, const BodyValue& in) {
         // The saved deck is checked against state.Units as they stand when this row is read. If
         // nothing usable comes back the present deck stays, so a bad document cannot leave the
         // player with an empty one.
         if (std::vector<std::int64_t> loaded = read_deck(&in.value, state.Units); !loaded.empty())
           state.deck = std::move(loaded);
       }},
      record<&Global::daily_free, codec::read_free_deals>("daily_free"),
      {"consumables",
       [](Global& state) {
         VariantArray potions;
         potions.reserve(state.consumables.size());
         for (const PotionRecord& potion : state.consumables) potions.push_back(codec::to_variant(potion));
         return Variant(std::move(potions));
       },
       [](Global& state, const BodyValue& in) {
         const VariantArray* potions = doc::list(&in.value);
         // Potions have no key here and are matched by place, so the order of `consumables` is
         // part of the format. The loop ends at the shorter of the two lists: 3 saved potions
         // update the first 3 slots. A null `potions` stops it before size() is reached, and an
         // unfit potion keeps its slot's present record.
         for (std::size_t i = 0; potions && i < state.consumables.size() && i < potions->size(); ++i)
           state.consumables[i] = codec::read_potion((*potions)[i], state.consumables[i]).value_or(state.consumables[i]);
       }},
      {"bosses", [](Global& state) { return Utils::compress_bosses(state.bosses); },
       [](Global& state, const BodyValue& in) { read_bosses_by_name(in.value, state.bosses); }},
      {"shadow_bosses", [](Global& state) { return Utils::compress_bosses(state.shadow_bosses); },
       [](Global& state, const BodyValue& in) { read_bosses_by_name(in.value, state.shadow_bosses); }},
      record<&Global::dragon_raid, codec::read_dragon_raid>("dragon_raid"),
      record<&Global::options, codec::read_options>("options"),
      {"gift_already_taken", [](Global& state) { return Variant(state.gift_already_taken); },
       [](Global& state, const BodyValue& in) { read_id_list(in.value, state.gift_already_taken, kMaxRecordedIds); }},
      record<&Global::reborn, codec::read_reborn>("reborn"),
      record<&Global::player_dungeon, codec::read_pvp_dungeon>("player_dungeon"),
      plain<&Global::pvpScore>("pvpScore"),
      record<&Global::fast_forward, codec::read_fast_forward>("fast_forward"),
      plain<&Global::email>("email"),
      record<&Global::track, codec::read_track>("track"),
      {"avatar", [](Global& state) { return Variant(state.avatar); },
       [](Global& state, const BodyValue& in) {
         // The id must name an entry of state.Avatars before it is taken, so an unknown id leaves
         // the present avatar selected.
         if (auto id = doc::whole(&in.value); id && state.Avatars.find(*id)) state.avatar = *id;
       }},
      {"avatars", [](Global& state) { return Utils::compress_commander(state.Avatars); },
       [](Global& state, const BodyValue& in) { Utils::uncompress_commander(state.Avatars, in.value); }},
      record<&Global::avatar_coins, codec::read_commander_coins>("avatar_coins"),
      {"last_reset_server_date",
       [](Global& state) {
         // Null stands for no reset recorded yet. The reader below assigns the optional as it
         // comes, so here, unlike in most rows, an unfit value clears the field. check_daily_reset
         // then starts again from the server's clock.
         return state.last_reset_server_date ? codec::to_variant(*state.last_reset_server_date) : Variant();
       },
       [](Global& state, const BodyValue& in) { state.last_reset_server_date = codec::read_server_date(in.value); }},
      {"last_reset_server_time",
       [](Global& state) {
         // Handled like the date above. The two belong together: if either is missing after a
         // load, check_daily_reset overwrites both.
         return state.last_reset_server_time ? codec::to_variant(*state.last_reset_server_time) : Variant();
       },
       [](Global& state, const BodyValue& in) { state.last_reset_server_time = codec::read_server_time(in.value); }},
      record<&Global::totems, codec::read_totems>("totems"),
      // The quest store itself sets the daily "open_chest" goal back to 10 when it loads.
      {"quests",
       [](Global& state) {
         Quests* quest_store = state.quests();
         return quest_store ? quest_store->to_variant() : Variant(Dictionary());
       },
       [](Global& state, const BodyValue& in) {
         // Loading needs a quest store and a dictionary, otherwise the quests stay as they are.
         // The writer gives an empty dictionary when there is no store, so the key keeps its kind.
         Quests* quest_store = state.quests();
         if (quest_store && in.value.is_dictionary()) quest_store->load_from_variant(in.value);
       }},
  };
  return keys;
}

}  // namespace game
