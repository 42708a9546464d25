#pragma once
// The hub's gates: which mode entries a player may open, from the campaign level, the deck and
// today's play counts; and the day count of the alpha banner.

#include <cstddef>
#include <cstdint>

namespace game {

inline constexpr std::int64_t kBossChallengeLevel = 5;
inline constexpr std::int64_t kPvpLevel = 20;
inline constexpr std::size_t kRaidDeckSize = 4;
inline constexpr std::int64_t kDailyPlays = 3;  // raids, PVP fights and wins over one boss a day
// The alpha ends at 2020-02-15 12:00:00 UTC.
inline constexpr std::int64_t kAlphaEndUnix = 1581768000;

struct ModeGates {
  bool boss_challenge = false;
  bool pvp = false;
  bool dragon_raid = false;
  bool deck_notice = false;  // the deck is too small for the raid
};

ModeGates mode_gates(std::int64_t level, std::size_t deck_size, std::int64_t raids_today);

// Whole days from `now_unix` to the end of the alpha, truncated toward zero (negative after it).
std::int64_t alpha_days_left(std::int64_t now_unix);

}  // namespace game
