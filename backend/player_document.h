#pragma once
// What the back end reads from a player document ({"data": body}) and what it lets other players see.

#include <cstdint>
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

// The stored document's body as other players receive it (rankings, opponents): without the keys that
// belong to its owner alone (e-mail, promo codes taken, messages read, block reason).
OrderedJson public_body(const std::string& stored_document);

}  // namespace backend
