/*
 * Compares level, deck size and raid count with the constants in the header, keeping no state.
 */
#include "game/modes/mode_rules.h"

namespace game {

ModeGates mode_gates(std::int64_t level, std::size_t deck_size, std::int64_t raids_today) {
  const bool full_deck = deck_size >= kRaidDeckSize;
  return {.boss_challenge = level >= kBossChallengeLevel,
          .pvp = level >= kPvpLevel,
          .dragon_raid = full_deck && raids_today < kDailyPlays,
          .deck_notice = !full_deck};
}

// Integer division drops part days: 90000 seconds left gives 1, and -90000 gives -1.
std::int64_t alpha_days_left(std::int64_t now_unix) { return (kAlphaEndUnix - now_unix) / 60 / 60 / 24; }

}  // namespace game
