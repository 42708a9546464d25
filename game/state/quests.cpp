/*
 * Builds the daily and progressive quest tables from fixed start rows, moves their counters, and
 * converts them to and from the saved document. An update changes a counter and then calls
 * update_to_complete, which sets the completed flag once the counter has reached the goal;
 * claim_quest needs that flag and new_quest_goal clears it. Loading rebuilds the defaults and lays
 * saved fields over them, so keys and their order come from the start rows and not from the
 * document. Inside a scene tree, the global state can hold progress back.
 */
#include "game/state/quests.h"

#include <algorithm>

#include "game/data/rune_effects.h"
#include "game/state/document_fields.h"
#include "game/state/document_values.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace game {
namespace {

constexpr std::string_view kOpenChest = "open_chest";
constexpr std::int64_t kOpenChestGoal = 10;
constexpr std::string_view kLoginConsecutive = "login_consecutive";

struct StartRow {
  std::string_view key;
  std::int64_t current;
  std::int64_t goal;
};

// Row order becomes entry order. Some keys, such as collect_souls, stand in both tables, so a key
// alone does not name one quest.
constexpr StartRow kDailyStart[] = {
    {kOpenChest, 0, kOpenChestGoal},
    {"collect_golds", 0, 15000},
    {"collect_souls", 0, 45000},
    {"kill_bosses", 0, 5},
    {"create_or_level_up_rune", 0, 3},
    {"play_pvp", 0, 3},
    {"level_up_creeps", 0, 25},
};

// The progressive quests start at their first goal, which is also the step by which they grow.
constexpr StartRow kProgressiveStart[] = {
    {"reach_stage_level", 0, 5},
    {"collect_souls", 0, 45000},
    {"kill_bosses", 0, 15},
    {"create_or_level_up_rune", 0, 3},
    {"level_up_creeps", 0, 25},
    {kLoginConsecutive, 1, 5},
    {"complete_daily_quests", 0, 7},
    {"reach_commander_level", 0, 7},
};

// The saved fields of a quest. A stored quest is outside input: each field counts only with the
// right kind, and counts stay in the range in which adding progress to them cannot overflow.
constexpr std::tuple kDailyFields{doc::Field{"current", &DailyQuest::current}, doc::Field{"goal", &DailyQuest::goal},
                                  doc::Field{"completed", &DailyQuest::completed},
                                  doc::Field{"claimed", &DailyQuest::claimed}};
constexpr std::tuple kProgressiveFields{doc::Field{"current", &ProgressiveQuest::current},
                                        doc::Field{"goal", &ProgressiveQuest::goal},
                                        doc::Field{"completed", &ProgressiveQuest::completed}};

void merge_daily(DailyQuest& q, const engine::Variant& saved) { doc::read_fields(saved, q, kDailyFields); }

void merge_progressive(ProgressiveQuest& q, const engine::Variant& saved) {
  doc::read_fields(saved, q, kProgressiveFields);
  if (const engine::Variant* day = doc::field(saved, "last_login_day")) {
    std::int64_t value = doc::whole(day).value_or(0);
    // Only a day of the month is kept: 31 stays 31, while 32 or a value that is no whole number
    // becomes 0, the mark for no login.
    q.last_login_day = value >= 1 && value <= 31 ? static_cast<int>(value) : 0;
  }
}

template <class Entry>
bool reached(const Entry& q) {
  return q.current >= q.goal;
}

// Progress stays held back until the player has spent again the souls a soft reset gave back.
bool progress_blocked(const Global& global) {
  // With 500 souls given back, a spent count of 499 blocks and 500 no longer does. Without a soul
  // counter nothing is blocked.
  const TrackCounter* soul = global.track.find("soul");
  return soul && global.soft_reset_soul_spent > soul->spent;
}

}  // namespace

template <class Entry>
Entry* QuestTable<Entry>::find(std::string_view key) {
  // The pointer leads into the entries vector, so it must not be kept across a load, which
  // replaces the table.
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.key == key; });
  return it == entries_.end() ? nullptr : &it->quest;
}

template <class Entry>
const Entry* QuestTable<Entry>::find(std::string_view key) const {
  return const_cast<QuestTable*>(this)->find(key);
}

// find is defined in this source file, so other sources can link only against the types
// instantiated here; a further quest type needs its own line.
template class QuestTable<DailyQuest>;
template class QuestTable<ProgressiveQuest>;

DailyQuests default_daily_quests() {
  std::vector<QuestEntry<DailyQuest>> entries;
  for (const StartRow& row : kDailyStart) {
    entries.push_back({std::string(row.key), DailyQuest{row.current, row.goal, false, false}});
  }
  return DailyQuests{QuestTable<DailyQuest>(std::move(entries)), 0};
}

QuestTable<ProgressiveQuest> default_progressive_quests() {
  std::vector<QuestEntry<ProgressiveQuest>> entries;
  for (const StartRow& row : kProgressiveStart) {
    entries.push_back({std::string(row.key), ProgressiveQuest{row.current, row.goal, false, 0}});
  }
  return QuestTable<ProgressiveQuest>(std::move(entries));
}

const std::vector<QuestEntry<QuestGoalStep>>& quest_goal_steps() {
  // Built once, at the first call, from the same rows as the defaults, so a quest's step equals
  // its first goal.
  static const std::vector<QuestEntry<QuestGoalStep>> steps = [] {
    std::vector<QuestEntry<QuestGoalStep>> out;
    for (const StartRow& row : kProgressiveStart) out.push_back({std::string(row.key), {row.goal}});
    return out;
  }();
  return steps;
}

Quests::Quests() : daily(default_daily_quests()), progressive(default_progressive_quests()) {
  set_name("Quests");
}

void Quests::update_quest_current_amount(std::string_view quest, std::int64_t amount, bool daily_table) {
  // Blocked progress is dropped, not saved up for later. Outside a tree there is no global state
  // to ask, so progress counts.
  if (tree() && progress_blocked(global(*tree()))) return;
  if (daily_table) {
    if (DailyQuest* q = daily.quests.find(quest)) q->current += amount;
  } else if (ProgressiveQuest* q = progressive.find(quest)) {
    q->current += amount;
  }
  update_to_complete(quest, daily_table);
}

// Sets the counter instead of adding to it, so repeating a call with the same amount changes
// nothing, and it does not ask progress_blocked.
void Quests::update_quest_current_amount_commander(std::string_view quest, std::int64_t amount,
                                                   bool daily_table) {
  if (daily_table) {
    if (DailyQuest* q = daily.quests.find(quest)) q->current = amount;
  } else if (ProgressiveQuest* q = progressive.find(quest)) {
    q->current = amount;
  }
  update_to_complete(quest, daily_table);
}

// Only raises the flag: a counter that is later set below its goal leaves the quest completed.
void Quests::update_to_complete(std::string_view quest, bool daily_table) {
  if (daily_table) {
    if (DailyQuest* q = daily.quests.find(quest); q && reached(*q)) q->completed = true;
  } else if (ProgressiveQuest* q = progressive.find(quest); q && reached(*q)) {
    q->completed = true;
  }
}

void Quests::claim_quest(std::string_view quest) {
  if (DailyQuest* q = daily.quests.find(quest); q && q->completed) q->claimed = true;
}

// Raises the goal by one step and keeps the counter: reach_stage_level goes from 5 to 10, then 15.
// The flag is cleared without comparing again, so a counter already at 12 completes the goal of 10
// at the next update.
void Quests::new_quest_goal(std::string_view quest) {
  ProgressiveQuest* q = progressive.find(quest);
  if (!q) return;
  for (const auto& step : quest_goal_steps()) {
    if (step.key == quest) q->goal += step.quest.goal;
  }
  q->completed = false;
}

// A daily quest drops out of the count once claimed; a progressive one has no claimed flag and
// counts until new_quest_goal clears its completion.
std::int64_t Quests::get_total_quests_completed() const {
  std::int64_t total = 0;
  for (const auto& e : daily.quests.entries()) total += e.quest.completed && !e.quest.claimed;
  for (const auto& e : progressive.entries()) total += e.quest.completed;
  return total;
}

bool Quests::get_all_runes_completed() const {
  if (!tree()) return false;
  for (const RuneRecord& rune : global(*tree()).runes) {
    if (rune_level(rune) < kMaxRuneLevel) return false;
  }
  return true;
}

engine::Variant Quests::to_variant() const {
  engine::Dictionary daily_doc;
  for (const auto& e : daily.quests.entries()) {
    daily_doc.set(engine::Variant(e.key), doc::fields_to_variant(e.quest, kDailyFields));
  }
  daily_doc.set("created", daily.created);
  engine::Dictionary progressive_doc;
  for (const auto& e : progressive.entries()) {
    engine::Dictionary entry;
    doc::write_fields(entry, e.quest, kProgressiveFields);
    if (e.key == kLoginConsecutive) {
      entry.set("last_login_day", e.quest.last_login_day ? engine::Variant(e.quest.last_login_day) : engine::Variant());
    }
    progressive_doc.set(engine::Variant(e.key), std::move(entry));
  }
  return engine::Dictionary{{"daily", std::move(daily_doc)}, {"progressive", std::move(progressive_doc)}};
}

void Quests::load_from_variant(const engine::Variant& document_quests) {
  // Start from the defaults so that a key the stored table lacks still has a quest to update.
  daily = default_daily_quests();
  progressive = default_progressive_quests();
  const engine::Variant* daily_doc = doc::field(document_quests, "daily");
  for (auto& e : daily.quests.entries()) {
    if (const engine::Variant* saved = doc::field(daily_doc, e.key)) merge_daily(e.quest, *saved);
  }
  if (daily_doc) doc::read(*daily_doc, "created", daily.created);
  // Done after the merge so that a stored goal cannot win: a saved 20 becomes 10 again.
  if (DailyQuest* chest = daily.quests.find(kOpenChest)) chest->goal = kOpenChestGoal;

  const engine::Variant* progressive_doc = doc::field(document_quests, "progressive");
  for (auto& e : progressive.entries()) {
    if (const engine::Variant* saved = doc::field(progressive_doc, e.key)) merge_progressive(e.quest, *saved);
  }
}

}  // namespace game
