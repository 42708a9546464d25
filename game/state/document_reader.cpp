// Merging a player document into the live state, and rebuilding the compressed lists.
//
// Every document is outside input: the back end's copy, the local file, other players' progress.
// Each field is taken only when it has the right kind and a known id; whole numbers are cut
// toward zero; counters are kept in their ranges. Whatever the document holds, nothing throws.

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "game/data/chromas_data.h"
#include "game/data/equipment_catalogues.h"
#include "game/state/document_forms.h"
#include "game/state/document_limits.h"
#include "game/state/document_values.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/record_codec.h"
#include "game/state/save.h"
#include "game/state/utils.h"
#include "game/state/worn_items.h"

namespace game {

using engine::Variant;
using engine::VariantArray;

namespace {

constexpr std::size_t kDeckSize = 4;

const VariantArray& no_entries() {
  static const VariantArray empty;
  return empty;
}

const VariantArray& entries_of(const Variant* value) {
  const VariantArray* entries = doc::list(value);
  return entries ? *entries : no_entries();
}

// The AsciiNumber of a whole field no lower than `floor`; `out` stays when the field is unfit.
void read_encoded(const Variant& map, std::string_view key, AsciiNumber& out, std::int64_t floor) {
  if (auto value = doc::whole(doc::field(map, key))) out = encrypt(std::max(*value, floor));
}

// The progress number: the rebirth count's digits followed by the level's, plus the ticks played.
Number progress_number(const Variant& body) {
  auto count = [&body](std::string_view record, std::string_view key) {
    return std::max<std::int64_t>(doc::whole(doc::field(doc::field(body, record), key)).value_or(0), 0);
  };
  std::int64_t rebirths = count("reborn", "quantity");
  std::int64_t level = count("level", "level");
  Number shift = 1;
  for (std::int64_t rest = level; rest >= 10; rest /= 10) shift *= 10;
  shift *= 10;
  Number progress = rebirths > 0 ? Number(rebirths) * shift + level : Number(level);
  if (auto played = doc::whole(doc::field(body, "time_played"))) progress += *played;
  return progress;
}

void read_bosses_by_name(const Variant* list, BossChain& chain) {
  for (const Variant& entry : entries_of(list)) {
    auto name = doc::text(doc::field(entry, "name"));
    if (!name) continue;
    for (BossProgress& boss : chain) {
      if (boss.name != *name) continue;
      CompressedBoss form = CompressedBoss::of(boss);
      form.read(entry);
      form.apply_to(boss);
    }
  }
}

// Overlays each listed entry on the record of its id (cut to a whole number) in the table.
template <class Form, class Table>
void apply_by_id(Table& table, const Variant* list) {
  for (const Variant& entry : entries_of(list)) {
    auto id = doc::whole(doc::field(entry, "id"));
    auto* record = id ? table.find(*id) : nullptr;
    if (!record) continue;
    Form form = Form::of(*record);
    form.read(entry);
    form.apply_to(*record);
  }
}

// Keeps the newest `limit` entries.
template <class T>
void keep_newest(std::vector<T>& entries, std::size_t limit) {
  if (entries.size() > limit) entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(limit));
}

// An id as the back end sends them: a number, or a text of at most kMaxIdBytes.
bool is_plain_id(const Variant& id) {
  return id.is_number() || (id.is_string() && id.as_string().size() <= kMaxIdBytes);
}

// The newest `limit` plain ids of a list; `out` stays when the value is no list.
void read_id_list(const Variant* value, VariantArray& out, std::size_t limit) {
  const VariantArray* ids = doc::list(value);
  if (!ids) return;
  out.clear();
  for (const Variant& id : *ids)
    if (is_plain_id(id)) out.push_back(id);
  keep_newest(out, limit);
}

void read_wallet(const Variant& resources, PlayerResources& wallet) {
  read_encoded(resources, "soul", wallet.soul, 0);
  read_encoded(resources, "gold", wallet.gold, 0);
  read_encoded(resources, "gem", wallet.gem, 0);
  read_encoded(resources, "blood", wallet.blood, 0);
  read_encoded(resources, "dragon_stone", wallet.dragon_stone, 0);
  if (const Variant* chests = doc::field(resources, "chests")) {
    for (std::size_t i = 0; i < wallet.chests.size(); ++i)
      read_encoded(*chests, wallet.chests.keys[i], wallet.chests.values[i], 0);
  }
}

}  // namespace

std::vector<std::int64_t> read_deck(const Variant* saved, const CreepTable& units) {
  std::vector<std::int64_t> deck;
  for (const Variant& id : entries_of(saved)) {
    auto creep = doc::whole(&id);
    bool fresh = creep && units.find(*creep) && std::find(deck.begin(), deck.end(), *creep) == deck.end();
    if (fresh && deck.size() < kDeckSize) deck.push_back(*creep);
  }
  return deck;
}

namespace {

// The newest `limit` entries that `read` accepts; `out` stays when the value is no list.
template <class T, class Read>
void read_list(const Variant* value, std::vector<T>& out, std::size_t limit, Read read) {
  const VariantArray* entries = doc::list(value);
  if (!entries) return;
  out.clear();
  for (const Variant& entry : *entries)
    if (auto item = read(&entry)) out.push_back(std::move(*item));
  keep_newest(out, limit);
}

std::optional<std::string> read_code(const Variant* value) {
  std::optional<std::string> code = doc::text(value);
  if (code && code->size() > kMaxIdBytes) return std::nullopt;
  return code;
}

}  // namespace

CreepTable Utils::uncompress_units(const Variant& units) {
  CreepTable table = build_creep_table();
  apply_by_id<CompressedUnit>(table, &units);
  return table;
}

std::vector<EquipmentRecord> Utils::uncompress_available_equips(const Variant& equipments) {
  std::vector<EquipmentRecord> out;
  const VariantArray& entries = entries_of(&equipments);
  if (entries.empty()) return out;
  // The catalogue row of each entry of a known kind and id, and the last such entry of each id:
  // an id listed twice counts once, as its last entry (the one the formulas find), so the
  // inventory holds each catalogue item at most once.
  EquipmentRows catalogues;
  std::vector<const EquipmentRecord*> rows(entries.size(), nullptr);
  std::unordered_map<std::int64_t, std::size_t> last_entry;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto type = doc::text(doc::field(entries[i], "type"));
    auto id = doc::whole(doc::field(entries[i], "id"));
    if (type && id) rows[i] = catalogues.find(*type, *id);
    if (rows[i]) last_entry[rows[i]->id] = i;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!rows[i] || last_entry[rows[i]->id] != i) continue;
    CompressedEquip form = CompressedEquip::of(*rows[i]);
    form.read(entries[i]);
    out.push_back(form.on(*rows[i]));
  }
  return out;
}

CommanderTable& Utils::uncompress_commander(CommanderTable& avatars, const Variant& commanders) {
  apply_by_id<CompressedCommander>(avatars, &commanders);
  return avatars;
}

void Global::read_colors(const engine::Dictionary& saved, ChromaMap& colors_db, const ChromaColors& catalogue) const {
  for (auto& [creep, states] : colors_db) {
    // A map of fewer creeps than this id leaves this creep as it is.
    if (static_cast<std::int64_t>(saved.size()) < creep) continue;
    Variant number_key(creep), text_key(std::to_string(creep));
    const Variant* entry = saved.find(is_local ? number_key : text_key);
    if (!entry) entry = saved.find(is_local ? text_key : number_key);
    const engine::Dictionary* colours = doc::map(entry);
    auto known = catalogue.find(creep);
    if (!colours || known == catalogue.end()) continue;
    for (const auto& [key, value] : *colours) {
      auto colour = doc::whole_key(key);
      if (!colour || !known->second.count(*colour) || !value.is_dictionary()) continue;
      ChromaState state = states[*colour];
      doc::read(value, "selected", state.selected);
      doc::read(value, "own", state.own);
      states[*colour] = state;
    }
  }
}

void Global::read_and_update_global_variables(const Variant& data, bool is_login) {
  if (!data.is_dictionary()) {
    engine::log_error("Global: the user-info reply holds no data map; nothing was read");
    return;
  }
  // A first login has nothing to read.
  if (doc::boolean(doc::field(data, "first_login")).value_or(false)) return;
  first_login = false;

  // The copy with more progress wins, unless the player has just signed in.
  const Variant* reply_body = doc::field(doc::field(data, "data"), "data");
  std::optional<Variant> local_body;
  if (!is_login) {
    if (Save* save = save_node()) {
      if (std::optional<PlayData> record = save->load_play_data()) {
        if (const Variant* body = doc::field(record->data, "data"); body && body->is_dictionary()) local_body = *body;
      }
    }
    bool reply_sound = reply_body && reply_body->is_dictionary();
    if (local_body && (!reply_sound || progress_number(*local_body) > progress_number(*reply_body))) {
      is_local = true;
      reply_body = &*local_body;
    }
  }
  if (!reply_body || !reply_body->is_dictionary()) {
    engine::log_error("Global: the player document holds no body; nothing was read");
    return;
  }
  const Variant& body = *reply_body;
  auto at = [&body](std::string_view key) { return doc::field(body, key); };

  // The inventory, the wallet and the level.
  if (doc::list(at("available_equips"))) available_equips = Utils::uncompress_available_equips(*at("available_equips"));
  if (const Variant* resources = at("player_resources")) read_wallet(*resources, player_resources);
  if (const Variant* level = at("level")) {
    doc::read(*level, "level", currentLevel);
    doc::read(*level, "sublevel", current_sub_level);
    doc::read(*level, "last_sub_level", last_sub_level);
    currentLevel = std::max<std::int64_t>(currentLevel, 1);
    current_sub_level = std::clamp<std::int64_t>(current_sub_level, 1, 5);
    last_sub_level = std::clamp<std::int64_t>(last_sub_level, 0, 5);
  }

  // Records taken whole.
  if (std::vector<std::int64_t> loaded = read_deck(at("deck"), Units); !loaded.empty()) deck = std::move(loaded);
  doc::read(body, "player_name", player_name);
  if (const Variant* deals = at("daily_free")) daily_free = codec::read_free_deals(*deals).value_or(daily_free);
  doc::read(body, "email", email);
  if (const Variant* saved = at("options")) options = codec::read_options(*saved).value_or(options);
  read_id_list(at("gift_already_taken"), gift_already_taken, kMaxRecordedIds);
  if (const Variant* saved = at("reborn")) reborn = codec::read_reborn(*saved).value_or(reborn);
  if (const Variant* saved = at("player_dungeon")) {
    player_dungeon = codec::read_pvp_dungeon(*saved).value_or(player_dungeon);
  }
  doc::read(body, "pvpScore", pvpScore);
  if (Quests* quest_store = quests()) {
    if (const Variant* saved = at("quests"); saved && saved->is_dictionary()) quest_store->load_from_variant(*saved);
  }
  if (const VariantArray* potions = doc::list(at("consumables"))) {
    for (std::size_t i = 0; i < consumables.size() && i < potions->size(); ++i) {
      consumables[i] = codec::read_potion((*potions)[i], consumables[i]).value_or(consumables[i]);
    }
  }
  if (const Variant* saved = at("dragon_raid")) dragon_raid = codec::read_dragon_raid(*saved).value_or(dragon_raid);
  if (auto id = doc::whole(at("avatar")); id && Avatars.find(*id)) avatar = *id;

  // Commanders and the soft reset.
  if (const Variant* saved = at("avatars")) Utils::uncompress_commander(Avatars, *saved);
  if (const Variant* saved = at("avatar_coins")) {
    avatar_coins = codec::read_commander_coins(*saved).value_or(avatar_coins);
  }
  if (at("used_soft_resets")) {
    read_list(at("used_soft_resets"), used_soft_resets, kMaxVersions, [](const Variant* v) { return doc::number(v); });
    read_id_list(at("avail_soft_resets"), avail_soft_resets, kMaxVersions);
    doc::read(body, "soft_reset_soul_spent", soft_reset_soul_spent);
  }

  // Keys that older documents may lack.
  doc::read(body, "last_screen", last_screen);
  if (const engine::Dictionary* counts = doc::map(at("daily_bosses"))) {
    for (const auto& [key, value] : *counts) {
      AsciiNumber* count = key.is_string() ? daily_bosses.find(key.as_string()) : nullptr;
      if (!count) continue;
      if (auto wins = doc::whole(&value)) *count = encrypt(std::max<std::int64_t>(*wins, 0));
    }
  }
  read_list(at("promo_code_taken"), promo_code_taken, kMaxRecordedIds, read_code);
  read_bosses_by_name(at("shadow_bosses"), shadow_bosses);
  doc::read(body, "time_played", time_played);
  doc::read(body, "country_code", country_code);
  if (const Variant* saved = at("equipments_owned")) {
    equipments_owned = codec::read_collected_equips(*saved).value_or(equipments_owned);
  }
  if (const Variant* saved = at("last_reset_server_date")) last_reset_server_date = codec::read_server_date(*saved);
  if (const Variant* saved = at("last_reset_server_time")) last_reset_server_time = codec::read_server_time(*saved);
  read_id_list(at("messages_read"), messages_read, kMaxRecordedIds);
  doc::read(body, "is_blocked", is_blocked);

  // Colours: the local file keys creeps by whole numbers, JSON by text.
  if (ChromasData* colours = chromas()) {
    if (const engine::Dictionary* saved = doc::map(at("colors"))) {
      read_colors(*saved, colours->get_data(), colours->get_colors_params());
    }
  }

  // The account flags and the counters (the quest store itself sets the daily "open_chest" goal
  // back to 10 when it loads).
  doc::read(body, "blocker_reason", blocker_reason);
  doc::read(body, "already_in_discord", already_in_discord);
  doc::read(body, "power", power);
  if (const Variant* saved = at("track")) track = codec::read_track(*saved).value_or(track);
  if (const Variant* saved = at("totems")) totems = codec::read_totems(*saved).value_or(totems);
  if (const Variant* saved = at("fast_forward")) fast_forward = codec::read_fast_forward(*saved).value_or(fast_forward);

  // Bosses by display name, runes and creeps by id.
  read_bosses_by_name(at("bosses"), bosses);
  apply_by_id<CompressedRune>(runes, at("runes"));
  apply_by_id<CompressedUnit>(Units, at("units"));
  // The saved marks are kept in the document but the slots decide (one item may sit on several creeps).
  mark_worn_items(Units, available_equips);

  // Lucky-box counts stay within 0 to 5.
  for (AsciiNumber& count : player_resources.chests.values) {
    count = encrypt(std::clamp<std::int64_t>(decrypt(count), 0, PlayerResources::kMaxChests));
  }
}

}  // namespace game
