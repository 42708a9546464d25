/*
 * Moves a commander's experience from earning to level-up and derives its bonuses from the level.
 * Earned experience fills the bar and the surplus is held; a level-up then raises the threshold
 * and refills the bar from what is held. The functions change the record passed in and keep no
 * state of their own.
 */
#include "game/data/commander_rules.h"

#include <algorithm>

namespace game {

namespace {
constexpr std::int64_t kMinimumTick = 5;
constexpr std::int64_t kLevelsPerExtraPoint = 14;
constexpr double kThresholdGrowth = 1.07;
}  // namespace

Number commander_experience_per_tick(Number current_level) {
  // Level 69 gives 4, raised to the minimum of 5; level 84 is the first to give 6.
  Number per_tick = (current_level / kLevelsPerExtraPoint).truncated();
  return per_tick < kMinimumTick ? Number(kMinimumTick) : per_tick;
}

Number commander_idle_experience(Number current_level, Number ms_away) {
  // Milliseconds become tenths of a second, then minutes, cut at both steps: 59,999 gives 599 and
  // so 0 minutes.
  Number minutes = ((ms_away / 100).truncated() / 600).truncated();
  if (minutes < 0) minutes = 0;
  return commander_experience_per_tick(current_level) * minutes;
}

void add_commander_experience(CommanderRecord& commander, Number amount) {
  Number left = commander.next_level - commander.experience;
  if (amount > left) {
    commander.experience = commander.next_level;
    // With 1900 of 2000 and an amount of 250, the bar takes 100 and 150 is held.
    commander.hold_exp += (amount - left).truncated();
  } else {
    commander.experience += amount;
  }
}

bool can_level_up_commander(const CommanderRecord& commander) {
  return commander.experience >= commander.next_level;
}

// Does not test the threshold itself, so callers check can_level_up_commander first; otherwise
// partial experience is discarded.
void level_up_commander(CommanderRecord& commander) {
  commander.level = sum_encrypted(commander.level, 1);
  // Must precede the refill, which compares held experience with the new threshold: 2000 becomes
  // 2140, so 5000 held fills the bar and leaves 2860.
  commander.next_level = (commander.next_level * kThresholdGrowth).truncated();
  commander.experience = 0;
  if (commander.hold_exp > 0) {
    if (commander.hold_exp >= commander.next_level) {
      commander.experience = commander.next_level;
      commander.hold_exp -= commander.next_level;
    } else {
      commander.experience = commander.hold_exp;
      commander.hold_exp = 0;
    }
  }
}

std::int64_t highest_commander_level(const CommanderTable& commanders) {
  std::int64_t highest = 1;
  for (const CommanderRecord& commander : commanders) highest = std::max(highest, decrypt(commander.level));
  return highest;
}

double commander_bonus_percent(const CommanderRecord& commander, std::int64_t weight) {
  return (Number(decrypt(commander.level)) * weight * commander.coef).real();
}

std::int64_t commander_whole_bonus_percent(const CommanderRecord& commander, std::int64_t weight) {
  // A level 1 commander with weight 5 and coefficient 0.1 has 0.5 percent, which counts as 0 here.
  return Number(commander_bonus_percent(commander, weight)).whole();
}

std::string commander_bonus_caption(const CommanderRecord& commander, std::int64_t weight) {
  return "+ " + Number(commander_bonus_percent(commander, weight)).text() + "%";
}

double commander_experience_bar(const CommanderRecord& commander) {
  if (commander.next_level <= 0) return 0;
  return commander.experience.real() / commander.next_level.real() * 100;
}

bool select_commander(CommanderTable& commanders, std::int64_t id) {
  // Checked before the loop, which would otherwise clear the current selection for an unknown id.
  if (!commanders.has(id)) return false;
  for (CommanderRecord& commander : commanders) commander.equipped = commander.id == id;
  return true;
}

engine::Color commander_border_color(std::string_view rarity) {
  if (rarity == "uncommon") return engine::Color::rgb8(0x57, 0xa0, 0xff);
  if (rarity == "rare") return engine::Color{1, 1, 0, 1};
  if (rarity == "legendary") return engine::Color::rgb8(0xff, 0x95, 0x00);
  // Common and any unrecognised rarity share this grey.
  return engine::Color::rgb8(0xa5, 0xa5, 0xa5);
}

}  // namespace game
