#pragma once
// What the back end reads from a player document ({"data": body}) and what it lets other players see.

#include <cstdint>
#include <optional>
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

// Checks the document's shape: an object whose "data" is an object, and the keys read here of the type they
// have in every document ("player_name" text or null, numbers for the level, rebirths and scores,
// "is_blocked" a boolean). Absent keys count as 0, "" or false. nullopt with `error` set otherwise.
std::optional<DocumentSummary> summarize_document(const Json& document, std::string& error);

// The stored document's body as other players receive it (rankings, opponents): without the keys that
// belong to its owner alone (e-mail, promo codes taken, messages read, block reason).
OrderedJson public_body(const std::string& stored_document);

}  // namespace backend
