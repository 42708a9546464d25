#pragma once
// How much of an outside document's open-ended lists the state keeps. Lists of ids that a
// catalogue knows are bounded by that catalogue; these lists have none, so a document may hold
// any number of entries, and only the newest (the last) are kept. What is kept always fits the
// local files, whatever a document held.

#include <cstddef>

namespace game {

inline constexpr std::size_t kMaxRecordedIds = 2000;  // gifts taken, messages read, promo codes used
inline constexpr std::size_t kMaxVersions = 200;      // soft-reset versions answered or offered
inline constexpr std::size_t kMaxIdBytes = 256;       // one id, code or version text

}  // namespace game
