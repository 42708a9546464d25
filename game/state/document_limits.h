#pragma once
// How much of an outside document's open-ended lists the state keeps. Lists of ids that a
// catalogue knows are bounded by that catalogue; these lists have none, so a document may hold
// any number of entries, and only the newest (the last) are kept. What is kept always fits the
// local files, whatever a document held.

#include <cstddef>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::size_t kMaxRecordedIds = 2000;  // gifts taken, messages read, promo codes used
inline constexpr std::size_t kMaxVersions = 200;      // soft-reset versions answered or offered
inline constexpr std::size_t kMaxIdBytes = 256;       // one id, code or version text
// Another player's name as this game shows and keeps it (in the match history): far above a
// name the name window lets a player type, far below what would swell the player's own saves.
inline constexpr std::size_t kMaxShownNameBytes = 64;

// `name` cut to kMaxShownNameBytes, never inside a character.
inline std::string shown_name(std::string_view name) {
  if (name.size() <= kMaxShownNameBytes) return std::string(name);
  std::size_t end = kMaxShownNameBytes;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return std::string(name.substr(0, end));
}

}  // namespace game
