#include "backend/player_document.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace backend {
namespace {

// What the versus screen and the fight read of an opponent.
constexpr std::array<std::string_view, 8> kOpponentKeys{"player_name", "pvpScore", "deck",   "units",
                                                        "colors",      "player_dungeon", "available_equips",
                                                        "runes"};
// What the fight reads of the opponent's dungeon: its match history and last outcome are its own business.
constexpr std::array<std::string_view, 4> kOpponentDungeonKeys{"level", "towers", "bosses", "selected_boss"};
// What a leaderboard row and its player details read of a ranked player.
constexpr std::array<std::string_view, 11> kRankedKeys{"player_name", "reborn",  "pvpScore", "dragon_raid",
                                                       "country_code", "avatar", "avatars",  "deck",
                                                       "units",       "colors",  "available_equips"};

template <std::size_t N>
bool listed(std::string_view key, const std::array<std::string_view, N>& keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// `object` with only its `keys`.
template <std::size_t N>
OrderedJson only(OrderedJson& object, const std::array<std::string_view, N>& keys) {
  OrderedJson out = OrderedJson::object();
  if (!object.is_object()) return out;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (listed(it.key(), keys)) out[it.key()] = std::move(it.value());
  }
  return out;
}

// Every text of `value` trimmed to what another player's screen shows.
void trim_texts(OrderedJson& value) {
  if (value.is_string()) {
    value = std::string(trimmed(value.get<std::string>(), kMaxShownTextBytes));
  } else if (value.is_structured()) {
    for (auto& item : value) trim_texts(item);
  }
}

// A body's shown keys with their texts trimmed, the name shorter still.
void trim_shown(OrderedJson& body) {
  trim_texts(body);
  const auto name = body.find("player_name");
  if (name != body.end() && name->is_string()) *name = std::string(trimmed(name->get<std::string>(), kMaxShownNameBytes));
}

}  // namespace

std::string_view trimmed(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

OrderedJson opponent_body(const std::string& stored_document) {
  auto document = parse_json<OrderedJson>(stored_document);
  if (!document || !document->is_object() || !document->contains("data")) return OrderedJson::object();
  OrderedJson body = only((*document)["data"], kOpponentKeys);
  if (const auto dungeon = body.find("player_dungeon"); dungeon != body.end()) {
    *dungeon = only(*dungeon, kOpponentDungeonKeys);
  }
  trim_shown(body);
  return body;
}

bool is_ranked_key(std::string_view key) { return listed(key, kRankedKeys); }

std::string bounded_board_row(std::string row, const DocumentSummary& summary) {
  if (row.size() <= kMaxBoardRowBytes) return row;
  return OrderedJson{{"player_name", std::string(trimmed(summary.player_name, kMaxShownNameBytes))},
                     {"reborn", {{"quantity", summary.reborn}}},
                     {"pvpScore", summary.pvp_score},
                     {"dragon_raid", {{"high_score", summary.dragon_score}}}}
      .dump();
}

}  // namespace backend
