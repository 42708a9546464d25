#pragma once
// The rules under the quests screen: its daily and progressive rows, their progress bars, the
// daily claim and the daily fast-forward bonus.

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

class Global;
class Quests;
struct DailyQuest;
struct ProgressiveQuest;

struct DailyQuestRow {
  std::string_view quest;
  std::int64_t reward;  // gems
  bool increase_size;   // the icon at three times its size
  std::string_view description_key;  // one placeholder: the goal
  std::string_view icon;
};
const std::array<DailyQuestRow, 7>& daily_quest_rows();

struct ProgressiveQuestRow {
  std::string_view quest;
  std::string_view description_key;  // one placeholder: the current goal
  int icon;                          // into progressive_row_icons()
  std::string_view box_prize;        // the free box's rarity
  bool increase_size = false;
  bool mid_size = false;  // with increase_size: twice the size instead of three times
};
// The screen's rows; the progressive "collect_souls" has none.
const std::array<ProgressiveQuestRow, 7>& progressive_quest_rows();
const std::array<std::string_view, 8>& progressive_row_icons();
std::string_view box_picture(std::string_view rarity);

inline constexpr std::int64_t kFastForwardBonus = 50;

// Per cent of a daily quest's goal: 0 at a count of 0.
double daily_progress(const DailyQuest& quest);
// Per cent through the current step of a progressive quest; 100 once the goal is reached.
double progressive_progress(const ProgressiveQuest& quest, std::int64_t step);
// The step of a progressive quest, 0 for a key without one.
std::int64_t progressive_step(std::string_view quest);

// With every rune at level 100 nothing is left to forge: the daily rune quest completes itself.
void complete_rune_quest_when_runes_are_done(Quests& store);
// True when every daily quest is claimed.
bool all_daily_quests_claimed(const Quests& store);

// Claims a completed, unclaimed daily quest first, then pays its gems (earned in play) and counts
// "complete_daily_quests"; false, and nothing changes, for any other quest.
bool claim_daily_quest(Global& state, Quests& store, const DailyQuestRow& row);
// The daily fast-forward bonus, once a day; false when it was taken already.
bool take_fast_forward_bonus(Global& state);

}  // namespace game
