#include "backend/player_document.h"

#include <array>
#include <string_view>

namespace backend {
namespace {

// What the versus screen and the fight read of an opponent.
constexpr std::array<std::string_view, 8> kOpponentKeys{"player_name", "pvpScore", "deck",   "units",
                                                        "colors",      "player_dungeon", "available_equips",
                                                        "runes"};
// What a leaderboard row and its player details read of a ranked player.
constexpr std::array<std::string_view, 11> kRankedKeys{"player_name", "reborn",  "pvpScore", "dragon_raid",
                                                       "country_code", "avatar", "avatars",  "deck",
                                                       "units",       "colors",  "available_equips"};

template <std::size_t N>
OrderedJson allowed_keys(const std::string& stored_document, const std::array<std::string_view, N>& keys) {
  auto document = parse_json<OrderedJson>(stored_document);
  if (!document || !document->is_object() || !document->contains("data")) return OrderedJson::object();
  OrderedJson& body = (*document)["data"];
  OrderedJson out = OrderedJson::object();
  if (!body.is_object()) return out;
  for (auto it = body.begin(); it != body.end(); ++it) {
    for (const std::string_view key : keys) {
      if (it.key() == key) out[it.key()] = std::move(it.value());
    }
  }
  return out;
}

void replace_match_ids(OrderedJson& body, const PublicId& public_id) {
  const auto dungeon = body.find("player_dungeon");
  if (dungeon == body.end() || !dungeon->is_object()) return;
  const auto matches = dungeon->find("matches");
  if (matches == dungeon->end() || !matches->is_array()) return;
  for (auto& match : *matches) {
    if (!match.is_object()) continue;
    const auto id = match.find("player_id");
    if (id == match.end()) continue;
    *id = id->is_string() ? OrderedJson(public_id(id->get<std::string>())) : OrderedJson();
  }
}

}  // namespace

OrderedJson opponent_body(const std::string& stored_document, const PublicId& public_id) {
  OrderedJson body = allowed_keys(stored_document, kOpponentKeys);
  replace_match_ids(body, public_id);
  return body;
}

OrderedJson ranked_body(const std::string& stored_document) { return allowed_keys(stored_document, kRankedKeys); }

OrderedJson ranked_row_body(const DocumentSummary& summary) {
  return OrderedJson{{"player_name", summary.player_name},
                     {"reborn", {{"quantity", summary.reborn}}},
                     {"pvpScore", summary.pvp_score},
                     {"dragon_raid", {{"high_score", summary.dragon_score}}}};
}

}  // namespace backend
