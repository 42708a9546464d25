/*
 * Checks the forging rules directly on the game state, with no screen: the chance and blood price
 * of a rune, the conditions for an attempt, what an attempt spends and changes, the automatic
 * filling of slots, the items on offer and the runes that forged ones unlock. The slots live in
 * `state->runes_to_be_created`, and a success empties them, so a test that attempts twice fills
 * them again. `forge_attempt` returns no value when it refuses; otherwise it returns an outcome,
 * which may be a success or a failure.
 */
#include <gtest/gtest.h>

#include "equipment_fixture.h"
#include "game/equipment/forge.h"
#include "game/equipment/forge_offers.h"
#include "game/equipment/item_actions.h"

namespace game {
namespace {

class ForgeTest : public EquipmentStateTest {
 protected:
  // Rewrites the stored rune and returns a reference to it, so a plain `rune(id)` also puts it
  // back to level 1 and not forged. The id must exist, as the result of `find` is used unchecked.
  RuneRecord& rune(std::int64_t id, std::int64_t level = 1, bool created = false) {
    RuneRecord& r = *state->runes.find(id);
    r.level = encrypt(level);
    r.created = created;
    return r;
  }
  ForgeSlots& slots() { return state->runes_to_be_created; }
  // The same quest key is kept in two lists, daily and progressive, and a success moves both.
  std::int64_t quest(bool daily) {
    Quests& q = quests(services.tree);
    return daily ? q.daily.quests.find("create_or_level_up_rune")->current
                 : q.progressive.find("create_or_level_up_rune")->current;
  }
};

struct ChanceCase {
  const char* name;
  std::int64_t rune_id;  // 7001 common, 7004 uncommon, 7005 rare, 7010 legendary
  std::int64_t level;
  // In the order sword, shield, boots, accessory; `{}` leaves a slot empty.
  ForgeSlots slots;
  std::int64_t chance;
  std::int64_t blood;
};

class Chance : public ForgeTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(Chance, FromTheSlotsRaritiesLessTheLevel) {
  const ChanceCase& c = GetParam();
  EXPECT_EQ(success_chance(*state, c.slots, rune(c.rune_id, c.level)), c.chance);
  EXPECT_EQ(blood_needed(c.slots, rune(c.rune_id, c.level)), c.blood);
}

// Filled slots add up, the rune's level is taken off, and the result is held between 1 and 100:
// one common item on a common rune gives 65 − 1 = 64. The price is 450 × level plus the cost of
// any gems, so level 50 costs 22,500; ordinary items add nothing to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Chance,
    ::testing::Values(
        ChanceCase{"common_rune_one_common_sword", 7001, 1, {2001, {}, {}, {}}, 64, 450},
        ChanceCase{"four_legendary_items", 7010, 1, {2121, 3121, 1019, 4001}, 100, 450},
        ChanceCase{"legendary_rune_L50_one_common", 7010, 50, {2001, {}, {}, {}}, 1, 22'500},
        // 20 for one common item on a rare rune, less level 20: exactly 0 shows and draws as 1.
        ChanceCase{"exactly_zero_is_one", 7005, 20, {{}, 3001, {}, {}}, 1, 9000},
        ChanceCase{"blood_gems_count_by_rarity_and_cost", 7004, 2, {991, 994, {}, 992}, 100, 900 + 500 + 5500 + 1500},
        ChanceCase{"one_gem_in_every_slot", 7005, 1, {993, 993, 993, 993}, 100, 450 + 4 * 3000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForgeTest, AttemptNeedsASlotAndMoreBloodThanThePrice) {
  RuneRecord& common = rune(7001);
  set_blood(450);
  EXPECT_FALSE(can_attempt(*state, slots(), common));
  slots().sword = 991;  // 450 + 500
  set_blood(950);
  EXPECT_FALSE(can_attempt(*state, slots(), common));  // an equal balance is not enough
  // Refused on the price alone, the attempt leaves both the blood and the slots as they were.
  EXPECT_EQ(forge_attempt(*state, &quests(services.tree), 7001), std::nullopt);
  EXPECT_EQ(state->get_blood(), 950);
  EXPECT_EQ(slots().sword, 991);
  set_blood(951);
  EXPECT_TRUE(can_attempt(*state, slots(), common));
}

// Slots are checked again at the attempt: a recycled or now worn item no longer counts.
TEST_F(ForgeTest, StaleSlotsAreEmptiedBeforeTheAttempt) {
  own(2121);
  own(3121);
  slots().sword = 2121;
  slots().shield = 3121;
  ASSERT_TRUE(equip_item(*state, 1, "sword", 2121));
  recycle_item(*state, 3121);
  set_blood(100'000);
  // With both slots cleared nothing is left to forge with, so the attempt is refused before any
  // blood is taken. Null quests are accepted: an attempt can run without moving any quest.
  EXPECT_EQ(forge_attempt(*state, nullptr, 7001), std::nullopt);
  EXPECT_FALSE(slots().sword.has_value());
  EXPECT_FALSE(slots().shield.has_value());
  EXPECT_NE(owned(2121), nullptr);  // the worn sword is not used up
  EXPECT_EQ(state->get_blood(), 100'000);
}

TEST_F(ForgeTest, SuccessForgesUsesTheItemsAndMovesTheQuests) {
  own(2121);
  own(3121);
  // Gem 994 is placed without being owned: it is paid for in blood at the attempt, 5,500 on top of
  // the rune's 450.
  slots() = {2121, 3121, {}, 994};
  set_blood(100'000);
  auto outcome = forge_attempt(*state, &quests(services.tree), 7016);
  ASSERT_TRUE(outcome);
  EXPECT_TRUE(outcome->success);
  EXPECT_TRUE(outcome->forged_now);
  EXPECT_TRUE(state->runes.find(7016)->created);
  EXPECT_TRUE(state->health_potion().is_equiped);
  EXPECT_FALSE(state->speed_potion().is_equiped);
  EXPECT_EQ(state->get_blood(), 100'000 - 450 - 5500);
  EXPECT_TRUE(state->available_equips.empty());
  EXPECT_FALSE(any_slot_filled(slots()));
  EXPECT_EQ(quest(true), 1);
  EXPECT_EQ(quest(false), 1);
}

TEST_F(ForgeTest, FailureSpendsEverythingButMovesNoQuest) {
  own(2001);
  rune(7010, 50);  // legendary at level 50 with one common item: chance 1
  slots().sword = 2001;
  set_blood(100'000);
  auto outcome = forge_attempt(*state, &quests(services.tree), 7010);
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->success);
  EXPECT_FALSE(state->runes.find(7010)->created);
  EXPECT_EQ(state->get_blood(), 100'000 - 22'500);
  EXPECT_TRUE(state->available_equips.empty());
  EXPECT_EQ(quest(true), 0);
}

TEST_F(ForgeTest, LevelNinetyNineReachesOneHundredThenNoMoreAttempts) {
  rune(7001, 99, true);
  slots() = {994, 994, 994, 994};
  set_blood(1'000'000);
  auto outcome = forge_attempt(*state, nullptr, 7001);
  ASSERT_TRUE(outcome && outcome->success);
  EXPECT_EQ(outcome->level, 100);
  EXPECT_FALSE(outcome->forged_now);
  // The slots are filled again, and the first attempt took 450 × 99 + 4 × 5,500 = 66,550 blood,
  // which leaves plenty for another. Level 100 is therefore the one reason for the refusal.
  slots() = {994, 994, 994, 994};
  EXPECT_FALSE(can_attempt(*state, slots(), *state->runes.find(7001)));
  EXPECT_EQ(forge_attempt(*state, nullptr, 7001), std::nullopt);
}

TEST_F(ForgeTest, AutoFillTakesUnwornItemsOfTheRunesRarityElseItsGem) {
  own(2092);  // rare sword, worn below
  own(2093);  // rare sword
  own(3001);  // common shield
  own(4003);  // rare ring
  ASSERT_TRUE(equip_item(*state, 1, "sword", 2092));
  slots().shield = 3001;
  // The rare rune calls for rare items. Sword 2092 is worn, so 2093 is taken; common shield 3001
  // gives way to gem 993, as no rare shield is owned, and the empty boots slot gets the same gem.
  auto_fill(*state, rune(7005));
  EXPECT_EQ(slots().sword, 2093);
  EXPECT_EQ(slots().shield, 993);
  EXPECT_EQ(slots().accessory, 4003);
  EXPECT_EQ(slots().boots, 993);
  EXPECT_EQ(success_chance(*state, slots(), rune(7005)), 100);
}

TEST_F(ForgeTest, PickerOffersUnwornItemsOfTheKindThenTheGems) {
  for (std::int64_t id = 2001; id <= 2008; ++id) own(id);
  own(3001);
  ASSERT_TRUE(equip_item(*state, 1, "sword", 2004));
  std::vector<std::int64_t> ids;
  for (const EquipmentRecord& offer : forge_offers(*state, "sword")) ids.push_back(offer.id);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{2001, 2002, 2003, 2005, 2006, 2007, 2008, 991, 992, 993, 994}));
  EXPECT_TRUE(is_forge_offer(*state, "sword", 992));
  EXPECT_FALSE(is_forge_offer(*state, "sword", 2004));  // worn
  EXPECT_FALSE(is_forge_offer(*state, "sword", 3001));  // another kind
  // The gems are offered for boots too, although no boots are owned. The record is copied because
  // the list it comes from is a temporary.
  EquipmentRecord gem = forge_offers(*state, "boots").back();
  EXPECT_EQ(gem.id, 994);
  EXPECT_EQ(gem.type, "gem");
  EXPECT_EQ(gem.statuses.base, 5500);
}

struct UnlockCase {
  const char* name;
  std::vector<std::int64_t> forged;
  std::vector<std::int64_t> selectable;
};

class Unlocks : public ForgeTest, public ::testing::WithParamInterface<UnlockCase> {};

// Rune 7001 is selectable with nothing forged; the others need a forged rune that unlocks them.
// Being forged does not make a rune selectable by itself: with 7005 forged, 7005 is not in the
// list. The comparison also fixes the order, by rising id.
TEST_P(Unlocks, ForgedRunesEnableTheirRow) {
  for (std::int64_t id : GetParam().forged) rune(id, 1, true);
  EXPECT_EQ(unlocked_runes(state->runes), GetParam().selectable);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unlocks,
    ::testing::Values(UnlockCase{"nothing_forged", {}, {7001}},
                      UnlockCase{"first_rune", {7001}, {7001, 7003, 7009, 7017}},
                      UnlockCase{"rune_7005", {7005}, {7001, 7009, 7012, 7013, 7018}},
                      UnlockCase{"unlock_nothing", {7007, 7008, 7016, 7017, 7018, 7019, 7020}, {7001}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

namespace game {
namespace {

struct PotionCase {
  std::int64_t rune_id;
  const char* potion;
};

class PotionRunes : public ForgeTest, public ::testing::WithParamInterface<PotionCase> {};

// Forging a potion rune puts its potion, and only that one, on the potion bar; levelling it later
// keeps it there.
TEST_P(PotionRunes, ForgingAndLevellingEquipTheirPotionAlone) {
  set_blood(1'000'000);
  // Both passes share one state: the first forges the rune, the second marks it forged and levels
  // it. The slots are filled again because the first attempt empties them. A pass costs 450 + 4 ×
  // 5,500 = 22,450 blood, so one `set_blood` covers both.
  for (bool forged : {false, true}) {
    rune(GetParam().rune_id, 1, forged);
    slots() = {994, 994, 994, 994};
    auto outcome = forge_attempt(*state, nullptr, GetParam().rune_id);
    ASSERT_TRUE(outcome && outcome->success);
    for (const PotionRecord& potion : state->consumables)
      EXPECT_EQ(potion.is_equiped, potion.name == GetParam().potion) << potion.name << (forged ? " levelled" : " forged");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PotionRunes,
                         ::testing::Values(PotionCase{7016, "health_potion"}, PotionCase{7017, "speed_potion"},
                                           PotionCase{7018, "defense_potion"}, PotionCase{7019, "time_glass_potion"},
                                           PotionCase{7020, "attack_potion"}),
                         [](const auto& info) { return std::to_string(info.param.rune_id); });

}  // namespace
}  // namespace game
