/*
 * Turns another player's document into an Opponent, with helpers that each read the raw document
 * and replace missing or unknown parts with a default or leave them out. A search reply first
 * passes read_opponent_reply, which refuses it as a whole without a usable id and body;
 * read_opponent_document then always yields an opponent. Tower, boss and rune levels are limited
 * here, before a fight computes with them.
 */
#include "game/pvp/opponent_document.h"

#include <algorithm>

#include "game/data/chroma_catalogue.h"
#include "game/data/chroma_document.h"
#include "game/data/country_codes.h"
#include "game/data/rune_catalogue.h"
#include "game/data/rune_effects.h"
#include "game/state/bosses.h"
#include "game/state/document_forms.h"
#include "game/state/document_limits.h"
#include "game/state/document_values.h"
#include "game/state/record_codec.h"
#include "game/state/utils.h"

namespace game::pvp {

namespace {

using engine::Variant;

const Variant kNothing;

// Lets an absent field be passed on as a reference; kNothing has static lifetime, so that
// reference stays valid.
const Variant& or_nothing(const Variant* value) { return value ? *value : kNothing; }

// A missing, non-text or unknown boss falls back to the first one, so the key returned always
// belongs to a boss of the game.
std::string known_boss(const Variant& document) {
  std::optional<std::string> key = doc::text(doc::field(doc::field(document, "player_dungeon"), "selected_boss"));
  return key && boss_index(*key) ? *key : std::string(boss_key(0));
}

std::optional<std::string> flag_picture(const Variant& document) {
  std::optional<std::string> code = doc::text(doc::field(document, "country_code"));
  // The code becomes part of a file path, so only an exact match with the list gets that far.
  if (!code || std::find(kCountryCodes.begin(), kCountryCodes.end(), *code) == kCountryCodes.end()) return std::nullopt;
  return "Sprites/CountryFlags/" + *code + "_64.png";
}

std::int64_t commander_level(const Variant& document) {
  std::optional<std::int64_t> avatar = doc::whole(doc::field(document, "avatar"));
  const engine::VariantArray* commanders = doc::list(doc::field(document, "avatars"));
  if (!avatar || !commanders) return 1;
  for (const Variant& entry : *commanders) {
    // avatar holds a value here, so an entry without a readable id never matches. The first match
    // decides, and a missing, zero or negative level counts as 1.
    if (doc::whole(doc::field(entry, "id")) == avatar) return std::max<std::int64_t>(1, doc::whole(doc::field(entry, "level")).value_or(1));
  }
  return 1;
}

PvpDungeon dungeon(const Variant& document) {
  const Variant* saved = doc::field(document, "player_dungeon");
  PvpDungeon out = saved ? codec::read_pvp_dungeon(*saved).value_or(PvpDungeon{}) : PvpDungeon{};
  for (PvpTowerSlot& tower : out.towers.values) tower.level = std::min(tower.level, kMaxOpponentLevel);
  for (PvpBossLevel& boss : out.bosses) boss.level = std::min(boss.level, kMaxOpponentLevel);
  // The opponent's own fight outcome and history are none of this player's business.
  out.victory.reset();
  out.matches.clear();
  return out;
}

RuneTable runes(const Variant& document) {
  RuneTable table = build_rune_table();
  const engine::VariantArray* saved = doc::list(doc::field(document, "runes"));
  if (!saved) return table;
  for (const Variant& entry : *saved) {
    std::optional<std::int64_t> id = doc::whole(doc::field(entry, "id"));
    RuneRecord* rune = id ? table.find(*id) : nullptr;
    if (!rune) continue;
    // The form starts from the table's rune, reads the entry and is clamped before it is written
    // back, so no level outside the range reaches the table. With a repeated id, the later entry
    // is applied on top of the earlier one.
    CompressedRune form = CompressedRune::of(*rune);
    form.read(entry);
    form.level = std::clamp(form.level, kMinRuneLevel, kMaxRuneLevel);
    form.apply_to(*rune);
  }
  return table;
}

std::optional<ChromaMap> colors(const Variant& document) {
  const engine::Dictionary* saved = doc::map(doc::field(document, "colors"));
  // No map gives nullopt, while a map without known entries gives an empty ChromaMap, so the two
  // cases stay distinct.
  if (!saved) return std::nullopt;
  const ChromaColors& catalogue = chroma_catalogue().colors;
  ChromaMap out;
  for (const auto& [key, states] : *saved) {
    std::optional<std::int64_t> creep = chroma_key(key);
    // An unreadable key also ends up as end(), so one test covers both cases and *creep is read
    // only when it holds a value.
    auto known = creep ? catalogue.find(*creep) : catalogue.end();
    if (known == catalogue.end()) continue;
    for (const auto& [color, state] : chroma_states_from_variant(states)) {
      // The creep's entry is created with its first known colour, so a creep without one is left
      // out.
      if (known->second.contains(color)) out[*creep][color] = state;
    }
  }
  return out;
}

}  // namespace

Opponent read_opponent_document(const Variant& document, std::string id) {
  Opponent opponent;
  opponent.info = {shown_name(doc::text(doc::field(document, "player_name")).value_or("")), std::move(id),
                   doc::number(doc::field(document, "pvpScore")).value_or(Number(0)), known_boss(document)};
  opponent.units = Utils::uncompress_units(or_nothing(doc::field(document, "units")));
  // The units must be filled first, since the deck is read against them.
  opponent.deck = read_deck(doc::field(document, "deck"), opponent.units);
  opponent.equips = Utils::uncompress_available_equips(or_nothing(doc::field(document, "available_equips")));
  opponent.dungeon = dungeon(document);
  opponent.runes = runes(document);
  opponent.colors = colors(document);
  opponent.flag_picture = flag_picture(document);
  opponent.commander_level = commander_level(document);
  return opponent;
}

std::optional<Opponent> read_opponent_reply(const Variant& reply) {
  const Variant* found = doc::field(reply, "data");
  std::optional<std::string> id = doc::text(doc::field(found, "uuid"));
  const Variant* document = doc::field(found, "data");
  if (!id || id->empty() || id->size() > kMaxIdBytes || !doc::map(document)) return std::nullopt;
  return read_opponent_document(*document, std::move(*id));
}

}  // namespace game::pvp
