/*
 * Looks the boss up in the normal or the shadow table and returns the first reason to refuse the
 * fight, in the order unknown, locked, shadow beaten, daily wins used up.
 */
#include "game/modes/boss_start.h"

#include "game/modes/mode_rules.h"
#include "game/state/global.h"
#include "game/state/utils.h"

namespace game {

BossStart check_boss_start(const Global& global, std::string_view key, bool is_shadow) {
  const BossProgress* boss = (is_shadow ? global.shadow_bosses : global.bosses).find(key);
  if (!boss) return BossStart::UnknownBoss;
  if (!boss->enable) return BossStart::Locked;
  if (is_shadow && boss->completed) return BossStart::ShadowBeaten;
  // A normal boss with no stored count passes this check.
  const AsciiNumber* wins = global.daily_bosses.find(key);
  if (!is_shadow && wins && Utils::decrypt(*wins) >= kDailyPlays) return BossStart::DailyWinsUsed;
  return BossStart::Allowed;
}

}  // namespace game
