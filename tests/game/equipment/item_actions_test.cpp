/*
 * Checks equipping, taking off, recycling, levelling and reforging as plain functions on the game
 * state, without a window. They work on two linked sets of data: the creeps' slots, which hold
 * item ids, and the owned items, whose `equipped` mark follows from those slots. The functions
 * check their own conditions, so a repeated call that no longer qualifies is refused and neither
 * charges nor pays.
 */
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "equipment_fixture.h"
#include "game/equipment/item_actions.h"
#include "game/state/worn_items.h"

namespace game {
namespace {

class ItemActionsTest : public EquipmentStateTest {};

// One item may sit in several creeps' slots; its mark stays while any of them still wears it.
TEST_F(ItemActionsTest, WornMarkFollowsEveryCreepsSlots) {
  own(2001);
  ASSERT_TRUE(equip_item(*state, 1, "sword", 2001));
  ASSERT_TRUE(equip_item(*state, 2, "sword", 2001));
  EXPECT_TRUE(owned(2001)->equipped);

  take_off_item(*state, 1, "sword");
  EXPECT_FALSE(creep(1).sword.has_value());
  EXPECT_EQ(creep(2).sword, 2001);
  EXPECT_TRUE(owned(2001)->equipped);

  take_off_item(*state, 2, "sword");
  EXPECT_FALSE(owned(2001)->equipped);
}

TEST_F(ItemActionsTest, EquipReplacesTheSlotsItemAndRefusesWhatItCannotWear) {
  own(2001);
  own(2002);
  own(3001);
  ASSERT_TRUE(equip_item(*state, 1, "sword", 2001));
  ASSERT_TRUE(equip_item(*state, 1, "sword", 2002));
  EXPECT_EQ(creep(1).sword, 2002);
  EXPECT_FALSE(owned(2001)->equipped);
  EXPECT_TRUE(owned(2002)->equipped);

  // A refusal must leave the slot alone, which is why 2002 is looked for again after the three of
  // them.
  EXPECT_FALSE(equip_item(*state, 1, "sword", 3001));  // a shield
  EXPECT_FALSE(equip_item(*state, 1, "sword", 2141));  // not owned
  EXPECT_FALSE(equip_item(*state, 99, "sword", 2001));  // no such creep
  EXPECT_EQ(creep(1).sword, 2002);
}

// The saved marks may be wrong (an item taken off one of two wearers); loading works them out again.
TEST_F(ItemActionsTest, LoadingDerivesTheMarksFromTheSlots) {
  // The saved marks are wrong in both directions: 2001 is in creep 1's slot but unmarked, and 3001
  // is marked although the shield slot is null.
  auto document = engine::parse_json(R"({"data": {"data": {
      "available_equips": [
        {"id": 2001, "level": 3, "reforged": 0, "equipped": false, "type": "sword"},
        {"id": 3001, "level": 1, "reforged": 0, "equipped": true, "type": "shield"}],
      "units": [{"id": 1, "rank": 0, "own": true, "is_on_deck": true, "level": 1, "quantity": 1,
                 "sword": 2001, "shield": null, "boots": null, "accessory": null}]}}})");
  ASSERT_TRUE(document);
  state->read_and_update_global_variables(*document.value, true);
  ASSERT_NE(owned(2001), nullptr);
  EXPECT_TRUE(owned(2001)->equipped);
  EXPECT_FALSE(owned(3001)->equipped);
}

TEST_F(ItemActionsTest, RecyclePaysOnceAndKeepsTheCollection) {
  own(2092);
  state->equipments_owned.push_back({2092, "sword"});
  state->currentLevel = 100;
  set_gold(0);
  // The result is the recycled item's rarity, and the pay is 85 × dungeon level 100 = 8,500. The
  // entry in `equipments_owned` stays when the item itself goes.
  EXPECT_EQ(recycle_item(*state, 2092), std::optional<std::string>("rare"));
  EXPECT_EQ(state->get_gold(), 8500);
  EXPECT_EQ(owned(2092), nullptr);
  EXPECT_EQ(recycle_item(*state, 2092), std::nullopt);  // a late second Confirm
  EXPECT_EQ(state->get_gold(), 8500);
  EXPECT_EQ(state->equipments_owned.size(), 1u);
}

TEST_F(ItemActionsTest, LevelUpPaysTheStepAndNeedsTheGold) {
  EquipmentRecord& sword = own(2001, 10);
  // Levels 10 to 14 cost 5 × (100 + 121 + 144 + 169 + 196) = 3,650. A balance equal to the price
  // is enough here, unlike blood at the forge, which must exceed it.
  set_gold(3650);
  ASSERT_TRUE(level_up_item(*state, sword, 5));
  EXPECT_EQ(decrypt(sword.level), 15);
  EXPECT_EQ(state->get_gold(), 0);
  EXPECT_FALSE(level_up_item(*state, sword, 1));
  EXPECT_EQ(decrypt(sword.level), 15);
}

TEST_F(ItemActionsTest, BootsLevelUpStopsAtTheCapAndPaysOnlyWhatItGained) {
  EquipmentRecord& boots = own(1001, 48);
  set_gold(10'000'000);
  // A step cut short by the cap still counts as a success, here with two levels gained of five. At
  // level 50 nothing can be gained, so the next call returns false and takes no gold.
  ASSERT_TRUE(level_up_item(*state, boots, 5));
  EXPECT_EQ(decrypt(boots.level), 50);
  EXPECT_EQ(state->get_gold(), 10'000'000 - 2'823'000);
  EXPECT_FALSE(level_up_item(*state, boots, 5));
  EXPECT_EQ(state->get_gold(), 10'000'000 - 2'823'000);
}

TEST_F(ItemActionsTest, ReforgeChecksThresholdAndGoldItself) {
  EquipmentRecord& sword = own(2092, 50, 0);
  set_gold(1'000'000);
  EXPECT_FALSE(reforge_item(*state, sword));
  // With one reforge done the item needs level 101, against 51 with none.
  sword.level = encrypt(101);
  sword.reforged = encrypt(1);
  ASSERT_TRUE(reforge_item(*state, sword));
  EXPECT_EQ(decrypt(sword.level), 1);
  EXPECT_EQ(decrypt(sword.reforged), 2);
  EXPECT_EQ(state->get_gold(), 1'000'000 - 190'000);
  EXPECT_FALSE(reforge_item(*state, sword));  // level 1 again: a second Confirm does nothing

  // Level 51 passes the threshold when no reforge has been done, so it is the gold that fails
  // here.
  EquipmentRecord& poor = own(2121, 51, 0);
  set_gold(129'999);
  EXPECT_FALSE(reforge_item(*state, poor));
  EXPECT_EQ(decrypt(poor.level), 51);
}

}  // namespace
}  // namespace game
