#pragma once
// What the back end reads from a player document ({"data": body}) and what it lets other players see.

#include <cstdint>
#include <functional>
#include <string>

#include "backend/json_input.h"

namespace backend {

// The figures that rankings, match-making and name checks need, taken when a document is stored.
struct DocumentSummary {
  std::string player_name;
  std::int64_t level = 0;
  std::int64_t sublevel = 0;
  std::int64_t reborn = 0;
  double pvp_score = 0;
  double dragon_score = 0;
  bool is_blocked = false;
};

// Turns a stored player id into the opaque id that other players may see.
using PublicId = std::function<std::string(const std::string& player_id)>;

// The stored document's body as a found opponent receives it: only the keys a fight and the versus screen
// read, with every player id in its match history replaced by `public_id`.
OrderedJson opponent_body(const std::string& stored_document, const PublicId& public_id);

// The stored document's body as a leaderboard row carries it: only the keys a row and the player details read.
OrderedJson ranked_body(const std::string& stored_document);

// A ranked body cut to what the row itself shows (name, rebirths, scores), for a document too large to send
// whole on a board.
OrderedJson ranked_row_body(const DocumentSummary& summary);

}  // namespace backend
