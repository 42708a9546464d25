// Merging a player document into the live state (its keys: document_body.cpp), and rebuilding the
// compressed lists.
//
// Every document is outside input: the back end's copy, the local file, other players' progress.
// Each field is taken only when it has the right kind and a known id; whole numbers are cut
// toward zero; counters are kept in their ranges. Whatever the document holds, nothing throws.

#include <algorithm>
#include <unordered_map>

#include "engine/core/log.h"
#include "game/data/equipment_catalogues.h"
#include "game/state/document_body.h"
#include "game/state/document_forms.h"
#include "game/state/document_values.h"
#include "game/state/global.h"
#include "game/state/save.h"
#include "game/state/utils.h"
#include "game/state/worn_items.h"

namespace game {

using engine::Variant;
using engine::VariantArray;

namespace {

constexpr std::size_t kDeckSize = 4;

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

}  // namespace

std::vector<std::int64_t> read_deck(const Variant* saved, const CreepTable& units) {
  std::vector<std::int64_t> deck;
  for (const Variant& id : doc::entries_of(saved)) {
    auto creep = doc::whole(&id);
    bool fresh = creep && units.find(*creep) && std::find(deck.begin(), deck.end(), *creep) == deck.end();
    if (fresh && deck.size() < kDeckSize) deck.push_back(*creep);
  }
  return deck;
}

CreepTable Utils::uncompress_units(const Variant& units) {
  CreepTable table = build_creep_table();
  apply_by_id<CompressedUnit>(table, &units);
  return table;
}

std::vector<EquipmentRecord> Utils::uncompress_available_equips(const Variant& equipments) {
  std::vector<EquipmentRecord> out;
  const VariantArray& entries = doc::entries_of(&equipments);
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
  for (const BodyKey& row : body_keys()) {
    const Variant* value = row.read ? doc::field(body, row.key) : nullptr;
    if (value) row.read(*this, {body, row.key, *value});
  }
  // The saved marks are kept in the document but the slots decide (one item may sit on several creeps).
  mark_worn_items(Units, available_equips);

  // Lucky-box counts stay within 0 to 5.
  for (AsciiNumber& count : player_resources.chests.values) {
    count = encrypt(std::clamp<std::int64_t>(decrypt(count), 0, PlayerResources::kMaxChests));
  }
}

}  // namespace game
