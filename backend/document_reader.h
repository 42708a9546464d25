#pragma once
// Reads the figures of a posted player document straight from its JSON text, without building the whole
// document in memory: saves are the busiest request, and their documents are large.

#include <optional>
#include <string>
#include <string_view>

#include "backend/player_document.h"

namespace backend {

// Checks that `text` is valid JSON of a player document {"data": {...}} (nested at most kMaxJsonDepth deep)
// whose read keys have the right types ("player_name" text or null, numbers for "pvpScore", "level" →
// "level"/"sublevel", "reborn" → "quantity", "dragon_raid" → "high_score", "is_blocked" a boolean; the
// three records objects or null). Absent keys count as 0, "" or false. nullopt with `error` set otherwise.
std::optional<DocumentSummary> read_document_summary(std::string_view text, std::string& error);

}  // namespace backend
