#pragma once
// What the back end reads from a player document ({"data": body}) and what it lets other players see.

#include <cstdint>
#include <string>
#include <string_view>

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
  // The body as a leaderboard row carries it (JSON text): its shown texts trimmed, its size bounded.
  std::string board_row = "{}";
};

// What a player's name may weigh wherever other players see it, and any other text they see: far above a
// name the game lets a player type, far below what would swell the documents that copy it.
constexpr std::size_t kMaxShownNameBytes = 64;
constexpr std::size_t kMaxShownTextBytes = 256;

// What one leaderboard row's body may weigh: far above a real player's, so a board of them stays a few MiB
// however large the documents its players post.
constexpr std::size_t kMaxBoardRowBytes = 64 * 1024;

// The stored document's body as a found opponent receives it: only the keys a fight and the versus screen
// read (of the dungeon too), its texts trimmed.
OrderedJson opponent_body(const std::string& stored_document);

// Whether a leaderboard row and the player details read `key` of a body.
bool is_ranked_key(std::string_view key);

// The first `bytes` of `text` or fewer, never splitting a UTF-8 sequence.
std::string_view trimmed(std::string_view text, std::size_t bytes);

// `row` (JSON text of a body's ranked keys, texts trimmed) as a board keeps it: cut to what the row itself
// shows (name, rebirths, scores) when it would weigh over kMaxBoardRowBytes.
std::string bounded_board_row(std::string row, const DocumentSummary& summary);

}  // namespace backend
