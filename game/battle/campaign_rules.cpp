/*
 * Turns the campaign's level and boss numbers into lives, offers and rewards. The functions that
 * take a `Global` change it in place, while the others only compute a result from their arguments.
 */
#include "game/battle/campaign_rules.h"

#include <cmath>
#include <string_view>

#include "game/state/global.h"

namespace game {
namespace {

constexpr std::int64_t kLevelAboveWhichThresholdAdds = 4000;
constexpr std::int64_t kThresholdStep = 1250;

struct CoinChance {
  std::string_view rarity;
  int percent;
};
constexpr CoinChance kCoinChances[] = {{"common", 35}, {"uncommon", 25}, {"rare", 5}, {"legendary", 2}};

}  // namespace

bool stage_retried(const StageCounts& c) {
  return c.level_life > 0 && c.total_wave > 0 && c.remaining == 0 && !c.send_in_flight && c.live_creeps == 0;
}

std::int64_t boss_level_life(Number boss_health) {
  if (boss_health.is_whole() || boss_health <= Number(0)) return boss_health.whole();
  return Number::cut(std::ceil(boss_health.real()));
}

// The integer division comes first, so levels 5 to 9 all give 3 and 4, and a level below 5 gives 0
// for both.
RebirthOffer rebirth_offer(std::int64_t level) { return {level / 5 * 3, level / 5 * 4}; }

void take_rebirth(Global& g) {
  // Computed before any write, because the last line overwrites the level it depends on. Level
  // 4003 gives goal 3200 and level 2400, and adds 1250 to the threshold.
  const RebirthOffer offer = rebirth_offer(g.currentLevel);
  g.reborn.goal = offer.goal;
  g.reborn.level = g.currentLevel > kLevelAboveWhichThresholdAdds ? g.reborn.level + kThresholdStep : g.reborn.level * 2;
  g.reborn.quantity += 1;
  g.currentLevel = offer.level_after;
}

void draw_commander_coins(Global& g) {
  for (const CoinChance& chance : kCoinChances) {
    const std::vector<int> draw = Global::create_drop_rate(chance.percent);
    const int* pick = g.get_random(draw);
    if (pick && *pick == 1)
      if (std::int64_t* coins = g.avatar_coins.find(chance.rarity)) *coins += 1;
  }
}

}  // namespace game
