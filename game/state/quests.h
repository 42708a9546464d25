#pragma once
// The player's daily and progressive quest tables and the few operations that move them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/scene/node.h"

namespace game {

struct DailyQuest {
  std::int64_t current = 0;
  std::int64_t goal = 0;
  bool completed = false;
  bool claimed = false;
};

struct ProgressiveQuest {
  std::int64_t current = 0;
  std::int64_t goal = 0;
  bool completed = false;
  // Only "login_consecutive" uses it: the day of the month of the last counted login, 0 when none.
  int last_login_day = 0;
};

struct QuestGoalStep {
  std::int64_t goal = 0;
};

template <class Entry>
struct QuestEntry {
  std::string key;
  Entry quest;
};

// Entries keep the table order of the defaults; a loaded table never drops a default key.
template <class Entry>
class QuestTable {
 public:
  explicit QuestTable(std::vector<QuestEntry<Entry>> entries) : entries_(std::move(entries)) {}
  Entry* find(std::string_view key);
  const Entry* find(std::string_view key) const;
  const std::vector<QuestEntry<Entry>>& entries() const { return entries_; }
  std::vector<QuestEntry<Entry>>& entries() { return entries_; }

 private:
  std::vector<QuestEntry<Entry>> entries_;
};

struct DailyQuests {
  QuestTable<DailyQuest> quests;
  // Time of the last daily reset as the resetting code gave it; 0 means never dated.
  std::int64_t created = 0;
};

DailyQuests default_daily_quests();
QuestTable<ProgressiveQuest> default_progressive_quests();
const std::vector<QuestEntry<QuestGoalStep>>& quest_goal_steps();

class Quests : public engine::Node {
 public:
  Quests();

  DailyQuests daily;
  QuestTable<ProgressiveQuest> progressive;

  void update_quest_current_amount(std::string_view quest, std::int64_t amount, bool daily_table = true);
  void update_quest_current_amount_commander(std::string_view quest, std::int64_t amount,
                                             bool daily_table = true);
  void update_to_complete(std::string_view quest, bool daily_table);
  void claim_quest(std::string_view quest);
  void new_quest_goal(std::string_view quest);
  std::int64_t get_total_quests_completed() const;
  bool get_all_runes_completed() const;

  // The document form {"daily": {...}, "progressive": {...}}; reading merges over the defaults.
  engine::Variant to_variant() const;
  void load_from_variant(const engine::Variant& document_quests);
};

}  // namespace game
