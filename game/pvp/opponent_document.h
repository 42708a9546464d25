#pragma once
// Another player's document, as match-making and the leaderboards hand it over: outside input,
// read into checked values before anything of it is shown or fought.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/variant.h"
#include "game/data/chroma_types.h"
#include "game/data/creep_record.h"
#include "game/data/equipment_record.h"
#include "game/data/rune_record.h"
#include "game/numbers/number.h"
#include "game/state/records.h"

namespace game::pvp {

// The opponent as the fight and the result know it (game/state/records.h).
using game::OpponentInfo;

struct Opponent {
  OpponentInfo info;
  std::vector<std::int64_t> deck;           // known creep ids, each once, at most four
  CreepTable units;                         // the catalogue with the opponent's levels and ranks
  std::vector<EquipmentRecord> equips;      // known items only
  PvpDungeon dungeon;                       // towers and bosses with levels of at most kMaxOpponentLevel
  RuneTable runes;                          // a fresh table with the opponent's forged runes, levels 1 to 100
  std::optional<ChromaMap> colors;          // known creeps and colours only; none when the document has none
  std::optional<std::string> flag_picture;  // only for a code of the game's flag list
  std::int64_t commander_level = 1;         // 1 when the document lists no entry for its commander
};

// The highest tower or boss level taken from another player's dungeon: far beyond what dragon
// stones can buy, low enough that no figure built on it leaves the 64-bit range.
inline constexpr std::int64_t kMaxOpponentLevel = 1'000'000;

// The player's document body (the object under the reply's "data" -> "data").
Opponent read_opponent_document(const engine::Variant& document, std::string id);

// The reply of the opponent search; nothing ("no opponent") when it names none or is malformed.
std::optional<Opponent> read_opponent_reply(const engine::Variant& reply);

}  // namespace game::pvp
