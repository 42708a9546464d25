/*
 * Turns the player's progress into the ordered entries of the boss list, and each entry into the
 * ready-made texts of its row. An entry carries an index and a shadow flag, and boss_row_fields
 * uses that pair to pick the progress and stats tables, so an entry from the first function can be
 * passed to the second as it is.
 */
#include "game/modes/boss_list.h"

#include "game/modes/mode_rules.h"
#include "game/state/global.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"

namespace game {

std::vector<BossListEntry> boss_list_entries(const Global& global) {
  std::vector<BossListEntry> out;
  if (global.currentLevel < kBossChallengeLevel) return out;
  bool chain_beaten = true;
  for (std::size_t i = 0; i < kBossCount; ++i) {
    // Updated before the daily check, so a boss left out for its daily wins still counts towards
    // the chain.
    chain_beaten = chain_beaten && global.bosses[i].completed;
    if (Utils::decrypt(global.daily_bosses[i]) < kDailyPlays) out.push_back({i, false});
  }
  if (!chain_beaten) return out;
  for (std::size_t i = 0; i < kBossCount; ++i) {
    if (!global.shadow_bosses[i].completed) out.push_back({i, true});
  }
  return out;
}

BossRowFields boss_row_fields(const Global& global, const ScreenText& text, BossListEntry entry) {
  const BossProgress& boss = (entry.is_shadow ? global.shadow_bosses : global.bosses)[entry.index];
  const BossStats& stats = (entry.is_shadow ? global.shadow_bosses_stats : global.bosses_stats)[entry.index];
  const std::string key(boss_key(entry.index));
  BossRowFields row;
  row.name_boss = boss.name;
  if (!entry.is_shadow) row.boss_name_index = key;
  row.boss_title = text.tr(key);
  row.sprite = key;
  row.health_value = Utils::format_number(Number(stats.health));
  row.attack_value = Utils::format_number(Number(stats.attack));
  row.skill = text.tr(stats.skill);
  row.level = std::to_string(stats.level);
  row.enable = boss.enable;
  row.completed = boss.completed;
  row.size = std::string(stats.size);
  row.is_shadow = entry.is_shadow;
  return row;
}

}  // namespace game
