/*
 * Holds the tables behind the quests screen and the rules that read or change quest state. The
 * tables fix the order of the rows, their rewards and their art, while counts and goals come from
 * the `Quests` store. Progress functions only calculate; the claim and bonus functions check a
 * claimed flag before they pay, so callers can rely on the returned bool to play a sound or
 * refresh.
 */
#include "game/rewards/quest_rows.h"

#include "game/state/global.h"
#include "game/state/quests.h"

namespace game {

// The array is static, so pointers to its entries stay valid, which `QuestRow` depends on. The
// order here is the order on screen.
const std::array<DailyQuestRow, 7>& daily_quest_rows() {
  static const std::array<DailyQuestRow, 7> rows = {{
      {"open_chest", 5, false, "QUEST_LUCKY_BOXES", "Sprites/UI/Shop/chest_1.png"},
      {"collect_golds", 5, false, "QUEST_COLECT_GOLD", "Sprites/UI/Shop/gold_1.png"},
      {"collect_souls", 5, false, "QUEST_COLECT_SOUL", "Sprites/UI/Misc/soul.png"},
      {"kill_bosses", 5, true, "QUEST_DEFEAT", "Sprites/Boss/wizard/images/wizard_01.png"},
      {"create_or_level_up_rune", 5, false, "QUEST_CREATE_RUNE", "Sprites/Quests/icon_purplegem.png"},
      {"play_pvp", 3, true, "QUEST_PLAY_PVP", "Sprites/Equipments/swords/sword_17.png"},
      {"level_up_creeps", 5, true, "QUEST_UNIT_TIMES", "Sprites/Units/goblin/new/goblin_idle1.png"},
  }};
  return rows;
}

const std::array<ProgressiveQuestRow, 7>& progressive_quest_rows() {
  static const std::array<ProgressiveQuestRow, 7> rows = {{
      {"reach_stage_level", "QUEST_PROGRESSIVE_STAGE", 0, "common"},
      {"kill_bosses", "QUEST_PROGRESSIVE_BOSSES", 3, "uncommon", true, true},
      {"level_up_creeps", "QUEST_PROGRESSIVE_LEVEL_UP", 2, "common", true, true},
      {"create_or_level_up_rune", "QUEST_PROGRESSIVE_RUNES", 6, "rare"},
      {"login_consecutive", "QUEST_PROGRESSIVE_LOGIN", 5, "common"},
      {"complete_daily_quests", "QUEST_PROGRESSIVE_DAILY", 4, "rare"},
      {"reach_commander_level", "QUEST_PROGRESSIVE_COMMANDER", 7, "legendary"},
  }};
  return rows;
}

// The order matters: `ProgressiveQuestRow::icon` is an index into this list, so a new picture
// belongs at the end.
const std::array<std::string_view, 8>& progressive_row_icons() {
  static const std::array<std::string_view, 8> icons = {
      "Sprites/UI/Misc/icon_sword_B.png",    "Sprites/UI/Misc/soul.png",
      "Sprites/Units/goblin/new/goblin_idle1.png", "Sprites/Boss/wizard/images/wizard_01.png",
      "Sprites/UI/Misc/icon_scroll.png",     "Sprites/UI/Misc/btnIconBook.png",
      "Sprites/Quests/icon_purplegem.png",   "Sprites/Avatars/quest.png"};
  return icons;
}

// "common" has no test of its own; it and any unknown rarity get the first chest.
std::string_view box_picture(std::string_view rarity) {
  if (rarity == "uncommon") return "Sprites/UI/Shop/chest_2.png";
  if (rarity == "rare") return "Sprites/UI/Shop/chest_3.png";
  if (rarity == "legendary") return "Sprites/UI/Shop/chest_4.png";
  return "Sprites/UI/Shop/chest_1.png";
}

// A count of 3 with a goal of 5 gives 60. There is no upper cap: 7 of 5 gives 140.
double daily_progress(const DailyQuest& quest) {
  if (quest.current == 0 || quest.goal <= 0) return 0;
  return static_cast<double>(quest.current) * 100.0 / static_cast<double>(quest.goal);
}

// The goal in the starting table doubles as the step between goals.
std::int64_t progressive_step(std::string_view quest) {
  for (const auto& step : quest_goal_steps())
    if (step.key == quest) return step.quest.goal;
  return 0;
}

double progressive_progress(const ProgressiveQuest& quest, std::int64_t step) {
  if (quest.current == 0 || step <= 0) return 0;
  // Must come before the remainder below: with step 10, a count of 30 at goal 30 would otherwise
  // give 0 instead of 100.
  if (quest.current >= quest.goal) return 100;
  // The integer division drops the finished steps. With step 10, goal 30 and count 24 the base is
  // 20, so the bar shows 40.
  std::int64_t base = step * (quest.current / step);
  return static_cast<double>(quest.current - base) * 100.0 / static_cast<double>(step);
}

void complete_rune_quest_when_runes_are_done(Quests& store) {
  DailyQuest* rune_quest = store.daily.quests.find("create_or_level_up_rune");
  // The quest is completed but not claimed, so the player still has to press the button. Repeated
  // calls, one per frame from the row, change nothing further.
  if (!rune_quest || rune_quest->claimed || !store.get_all_runes_completed()) return;
  rune_quest->current = rune_quest->goal;
  rune_quest->completed = true;
}

// An empty store also gives true.
bool all_daily_quests_claimed(const Quests& store) {
  for (const auto& entry : store.daily.quests.entries())
    if (!entry.quest.claimed) return false;
  return true;
}

bool claim_daily_quest(Global& state, Quests& store, const DailyQuestRow& row) {
  DailyQuest* quest = store.daily.quests.find(row.quest);
  if (!quest || !quest->completed || quest->claimed) return false;
  // `quest` is not used again after this call, so the rest relies only on the table row.
  store.claim_quest(row.quest);
  state.receive_gems(row.reward, false);
  store.update_quest_current_amount("complete_daily_quests", 1, false);
  return true;
}

bool take_fast_forward_bonus(Global& state) {
  // The flag set below makes a second call return here without paying.
  if (state.fast_forward.daily_claimed) return false;
  state.receive_fast_forward(kFastForwardBonus);
  state.fast_forward.daily_claimed = true;
  return true;
}

}  // namespace game
