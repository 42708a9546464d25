// Global's defaults, the stage advance, lucky boxes, random draws and the free deals.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "state_fixture.h"

namespace game {
namespace {

// Exercises the Global singleton inside a full set of test services: its starting values, the
// stage advance, box counts, random draws and timed deals. A typical test writes fields of the
// shared state directly, calls one method and reads the fields back, along with Quests where
// progress is reported. The card pools hold pointers into Units, so a change made through one is
// seen through the other. Time moves when a test advances the clock, and the deals react on the
// next step.
class GlobalTest : public StateTest {};

TEST_F(GlobalTest, DefaultsAndSharedRecords) {
  EXPECT_EQ(state->currentLevel, 1);
  EXPECT_EQ(state->current_sub_level, 1);
  EXPECT_EQ(state->game_state, "game_mode_selection");
  EXPECT_EQ(state->pvpScore, 500);
  EXPECT_EQ(state->avatar, 2);
  EXPECT_EQ(state->deck, std::vector<std::int64_t>{1});
  EXPECT_EQ(state->reborn.level, 18);
  EXPECT_EQ(state->consumables[4].name, "time_glass_potion");
  // Comparing addresses proves the accessor returns the stored record itself, so changes made
  // through it reach consumables.
  EXPECT_EQ(&state->time_glass_potion(), &state->consumables[4]);
  EXPECT_DOUBLE_EQ(state->current_version.real(), 1.75);
  EXPECT_EQ(state->Units.size(), 45u);
  EXPECT_EQ(state->runes.size(), 20u);
  EXPECT_EQ(state->player_dungeon.bosses[12].name, "yeti");
  EXPECT_EQ(state->dragon_reward_table[12].gem, 14);
  // The pools and the selected boss are the very records, not copies.
  ASSERT_EQ(state->selected_boss, state->bosses.find("darkwizard"));
  // The sizes must add up to the 45 units, and the loop below checks that each pointer leads back
  // to the record Units holds for that id. Moving records inside Units would leave these pointers
  // dangling.
  std::size_t pooled = state->card_common.size() + state->card_uncommon.size() + state->card_rare.size() +
                       state->card_legendary.size();
  EXPECT_EQ(pooled, 45u);
  EXPECT_EQ(state->card_common.size(), 9u);
  EXPECT_EQ(state->card_legendary.size(), 19u);
  EXPECT_EQ(state->card_common[7], state->Units.find(35));
  for (const auto* pool : {&state->card_common, &state->card_uncommon, &state->card_rare, &state->card_legendary}) {
    for (CreepRecord* creep : *pool) EXPECT_EQ(creep, state->Units.find(creep->id));
  }
  // Unit 44 is the last rare card, so a flag set through Units must show up through the pool.
  state->Units.find(44)->own = true;
  EXPECT_TRUE(state->card_rare.back()->own);
}

TEST_F(GlobalTest, SingletonsStartInOrder) {
  std::vector<std::string> names;
  for (engine::Node* child : services.tree.root()->children()) names.push_back(child->name());
  // The comparison covers the whole list in order, so adding, removing or moving a singleton fails
  // here. Global comes last, after the data nodes, Save and Quests.
  EXPECT_EQ(names, (std::vector<std::string>{"Constants", "Utils", "cards_data", "avatars_data", "runes_data",
                                             "swords_data", "shields_data", "boots_data", "accessories_data",
                                             "chromas_data", "Save", "Quests", "Global"}));
}

TEST_F(GlobalTest, NullableLookupsFindTheSameSingletons) {
  EXPECT_EQ(find_global(&services.tree), state);
  EXPECT_EQ(find_utils(&services.tree), &utils(services.tree));
  EXPECT_EQ(find_save(&services.tree), &save(services.tree));
  EXPECT_EQ(find_quests(&services.tree), &quests(services.tree));
  EXPECT_EQ(find_chromas_data(&services.tree), &chromas_data(services.tree));
  // No singletons are installed in these services. The find functions answer a missing node, or a
  // null tree, with nullptr, while global() throws; use the find form where absence is a normal
  // case.
  engine::TestServices bare;
  EXPECT_EQ(find_global(&bare.tree), nullptr);
  EXPECT_EQ(find_save(nullptr), nullptr);
  EXPECT_THROW(global(bare.tree), std::logic_error);
}

TEST_F(GlobalTest, UpdateLevel) {
  struct Case {
    const char* name;
    std::int64_t level, stage, common_boxes;
    std::int64_t level_after, stage_after, boxes_after;
    bool flag;
  };
  const Case cases[] = {
      {"stage four", 7, 4, 2, 7, 5, 2, false},
      {"boss stage", 7, 5, 2, 8, 1, 3, true},
      {"boss stage with full boxes", 7, 5, 5, 8, 1, 5, true},
      {"boss stage with more boxes than may be held", 7, 5, 8, 8, 1, 5, true},
      {"first stage", 1, 1, 0, 1, 2, 0, false},
  };
  for (const Case& c : cases) {
    state->currentLevel = c.level;
    state->current_sub_level = c.stage;
    // Cleared for each row, otherwise the flag raised by a boss row would carry over into the next
    // one.
    state->get_chest_flag = false;
    *state->player_resources.chests.find("common") = encrypt(c.common_boxes);
    // Stage 5 ends a level: 7-5 becomes 8-1, a common box is added and the flag goes up, even when
    // the boxes are full. The count is held to five, so 8 boxes come down to 5. Other stages just
    // move on by one.
    state->update_level();
    EXPECT_EQ(state->currentLevel, c.level_after) << c.name;
    EXPECT_EQ(state->current_sub_level, c.stage_after) << c.name;
    EXPECT_EQ(state->last_sub_level, c.stage) << c.name;
    EXPECT_EQ(state->get_chest("common"), c.boxes_after) << c.name;
    EXPECT_EQ(state->get_chest_flag, c.flag) << c.name;
    // The quest takes over the current level instead of keeping the highest: the last row expects
    // 1 after earlier rows reached 8.
    EXPECT_EQ(quests(services.tree).progressive.find("reach_stage_level")->current, c.level_after) << c.name;
  }
}

TEST_F(GlobalTest, AddNewChestCapsEachRarityAtFive) {
  *state->player_resources.chests.find("rare") = encrypt(4);
  state->add_new_chest("rare");
  EXPECT_EQ(state->get_chest("rare"), 5);
  state->add_new_chest("rare");
  EXPECT_EQ(state->get_chest("rare"), 5);
  EXPECT_EQ(state->get_chest("common"), 0);
  state->add_new_chest("golden");  // no such rarity: nothing changes
  EXPECT_EQ(state->get_chest("golden"), 0);
}

TEST_F(GlobalTest, RandomDrawsStayInRange) {
  for (int i = 0; i < 200; ++i) {
    // The upper bound is excluded, so 1 is the sole possible result of (1, 2). An empty range such
    // as (5, 5) gives back its lower bound.
    EXPECT_EQ(state->random(1, 2), 1);
    std::int64_t roll = state->random(0, 7);
    EXPECT_GE(roll, 0);
    EXPECT_LT(roll, 7);
  }
  EXPECT_EQ(state->random(5, 5), 5);
  std::map<std::string_view, int> rarities, necro, kinds;
  for (int i = 0; i < 4000; ++i) {
    ++rarities[state->get_random_rarity()];
    ++necro[state->get_random_rarity_necro()];
    ++kinds[state->get_random_drop_type()];
  }
  EXPECT_EQ(rarities.count("legendary"), 0u);
  EXPECT_GT(rarities["common"], rarities["uncommon"]);
  EXPECT_GT(rarities["uncommon"], 0);
  EXPECT_EQ(necro.size(), 4u);
  // Four equally likely rarities over 4000 draws average 1000 each. The margin of 200 is about
  // seven standard deviations, so chance alone will hardly fail this.
  for (const auto& [rarity, count] : necro) EXPECT_NEAR(count, 1000, 200) << rarity;
  EXPECT_EQ(kinds.size(), 5u);
}

TEST_F(GlobalTest, RandomDrawsRepeatWithTheSameSeed) {
  std::vector<std::int64_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(state->random(1, 101));
  // Freshly set up services must repeat the same twenty draws. A sequence depends on the draws
  // made before it, so an extra draw on one side would shift the results.
  engine::TestServices again;
  install_singletons(again.tree);
  std::vector<std::int64_t> second;
  for (int i = 0; i < 20; ++i) second.push_back(global(again.tree).random(1, 101));
  EXPECT_EQ(first, second);
}

TEST_F(GlobalTest, GetRandomReturnsTheElementItself) {
  // The pool's elements are themselves pointers, so a pointer to the drawn element is a double
  // pointer. An empty list has no element to point at and gives nullptr.
  CreepRecord** drawn = state->get_random(state->card_rare);
  ASSERT_NE(drawn, nullptr);
  EXPECT_NE(std::find(state->card_rare.begin(), state->card_rare.end(), *drawn), state->card_rare.end());
  std::vector<int> empty;
  EXPECT_EQ(state->get_random(empty), nullptr);
}

TEST_F(GlobalTest, CreateDropRate) {
  struct Case {
    Number p;
    std::size_t size, ones;
  };
  const Case cases[] = {{0, 100, 0}, {100, 100, 100}, {25, 100, 25}, {35, 100, 35},
                        {0.25, 400, 1}, {12.5, 200, 25}, {-5, 100, 0}, {150, 100, 100}};
  for (const Case& c : cases) {
    // The list grows until the per cent figure fits as a whole number of ones: 25 needs 25 in 100,
    // 12.5 needs 25 in 200 and 0.25 needs 1 in 400. Rates below 0 or above 100 are held to those
    // limits.
    std::vector<int> list = Global::create_drop_rate(c.p);
    EXPECT_EQ(list.size(), c.size) << c.p.text();
    EXPECT_EQ(static_cast<std::size_t>(std::count(list.begin(), list.end(), 1)), c.ones) << c.p.text();
    // Ones come before zeros, so the list is not shuffled and the chance comes entirely from
    // drawing a random element.
    EXPECT_TRUE(std::is_partitioned(list.begin(), list.end(), [](int v) { return v == 1; }));
  }
  std::vector<int> never = Global::create_drop_rate(0), always = Global::create_drop_rate(100);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(*state->get_random(never), 0);
    EXPECT_EQ(*state->get_random(always), 1);
  }
}

TEST_F(GlobalTest, FreeDealsOpenAnHourAfterTheirStamp) {
  const auto start = static_cast<std::int64_t>(engine::TestServices::kStartTime);
  for (const FreeDealSlot& slot : state->daily_free.values) EXPECT_EQ(slot.startedAt, start);
  // One second short of the hour the deal must still be closed; the next second completes 3600 and
  // opens every slot. Each advance needs a step before the flags are read.
  services.clock().advance(3599);
  step();
  EXPECT_FALSE(state->daily_free.find("one")->available);
  services.clock().advance(1);
  step();
  for (const FreeDealSlot& slot : state->daily_free.values) EXPECT_TRUE(slot.available);
}

TEST_F(GlobalTest, QuestsCreatedIsCutToWhole) {
  // The fraction is cut, as rounding would give 1700000000124. The value also needs more than 32
  // bits.
  state->update_quests_created(1700000000123.9);
  EXPECT_EQ(state->get_quests_created(), 1700000000123);
}

}  // namespace
}  // namespace game
