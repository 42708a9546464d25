/*
 * Drives the equipment window through its fixture and checks both the nodes it draws and the game
 * state behind it. A test puts items, creep slots and gold into `state`, opens the window for one
 * creep, then presses controls, sends pointer events or calls the window directly. The state
 * changes during the action, while tiles, labels and buttons catch up on a later `step()`, so
 * tests step before they look at tiles again. Without arguments `open()` works on creep 1's sword
 * slot.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/creeps/coin_drop.h"
#include "tests/game/equipment/equipments_window_fixture.h"

namespace game {
namespace {

TEST_F(EquipmentWindowTest, OpensWithTheCreepsItemOrEmptyForAnItemNoLongerOwned) {
  own(2010, 12);
  state->Units.find(1)->sword = 2010;
  state->Units.find(2)->sword = 2141;  // recycled elsewhere
  set_gold(1000);
  open(1);
  EXPECT_EQ(window->slot_item(), 2010);
  EXPECT_EQ(window->get_node<engine::Label>("Panel/Stats/Level")->text, "Lv.12");
  EXPECT_TRUE(control("Panel/LevelUpPrice/GoldIcon")->visible);  // the price is in gold
  EXPECT_FALSE(button("Panel/LevelUp")->disabled || button("Panel/Remove")->disabled);
  window->queue_free();
  // The step lets the queued deletion finish, so the second window opens with the first one gone.
  step();
  open(2);
  EXPECT_EQ(window->slot_item(), std::nullopt);
  EXPECT_TRUE(button("Panel/Remove")->disabled);
  EXPECT_EQ(button("Panel/LevelUp")->text, "Level up");  // captioned while disabled on an empty slot
  EXPECT_TRUE(control("Panel/Stats/StatsCover")->visible);
  EXPECT_EQ(state->Units.find(2)->sword, 2141);  // kept until another item is equipped here
}

TEST_F(EquipmentWindowTest, ListIsTheKindSortedByBaseHighestFirstInRowsOfFive) {
  // Ids go in unsorted, with shield 3001 among seven swords, so both the sort and the kind filter
  // have work to do. Seven tiles then fill one row of five and leave two.
  for (std::int64_t id : {2001, 2141, 2050, 3001, 2002, 2003, 2004, 2005}) own(id);
  open();
  std::vector<std::int64_t> ids;
  std::vector<std::size_t> row_sizes;
  for (engine::Node* row : window->get_node<engine::Node>("Panel/ScrollContainer/List")->children()) {
    row_sizes.push_back(row->children().size());
    // The unchecked cast relies on every child of a row being an `EquipSlot`; another kind of node
    // in a row would make this read undefined.
    for (engine::Node* tile : row->children()) ids.push_back(static_cast<EquipSlot*>(tile)->id);
  }
  EXPECT_EQ(ids, (std::vector<std::int64_t>{2141, 2050, 2005, 2004, 2003, 2002, 2001}));
  EXPECT_EQ(row_sizes, (std::vector<std::size_t>{5, 2}));
  EXPECT_EQ(tile_of(2141)->get_node<engine::Label>("BaseStats")->text, "8.38K");
  EXPECT_EQ(tile_of(2141)->get_node<engine::Label>("LevelLabel")->text, "Lv.1");
}

TEST_F(EquipmentWindowTest, UseButtonAndDragOntoTheSlotBothEquip) {
  own(2001);
  own(2002);
  open();
  ASSERT_TRUE(engine::ui_testing::press(tile_of(2001)->get_node<engine::Control>("EquipRune")));
  EXPECT_EQ(window->slot_item(), 2001);
  EXPECT_EQ(state->Units.find(1)->sword, 2001);
  EXPECT_TRUE(owned(2001)->equipped);
  step();
  EXPECT_TRUE(tile_of(2001)->is_owner_marked());

  hold_and_drag(tile_of(2002), centre(control("Panel/EquipedSlot")));
  EXPECT_EQ(window->slot_item(), 2002);
  EXPECT_EQ(state->Units.find(1)->sword, 2002);
  EXPECT_FALSE(owned(2001)->equipped);
  EXPECT_FALSE(state->is_draging);
}

TEST_F(EquipmentWindowTest, RecycleAreaShowsOnlyDuringADragAndADropElsewhereClearsIt) {
  own(2001);
  open();
  EXPECT_FALSE(control("Panel/RecycleArea")->visible);
  EquipSlot* tile = tile_of(2001);
  engine::Vector2 from = centre(tile);
  // The gesture is sent in parts, not through `hold_and_drag`, so that the window can be checked
  // in the middle of a drag. A move of 40 units from the press is enough to start one.
  pointer(engine::InputEvent::Kind::PointerDown, from);
  pointer(engine::InputEvent::Kind::PointerMove, from + engine::Vector2{40, 0});
  step();
  EXPECT_TRUE(state->is_draging);
  EXPECT_TRUE(control("Panel/RecycleArea")->visible);
  EXPECT_FALSE(button("Panel/Recycle")->disabled);
  pointer(engine::InputEvent::Kind::PointerUp, {560, 1010});  // outside every target
  step();
  EXPECT_FALSE(state->is_draging);
  EXPECT_FALSE(control("Panel/RecycleArea")->visible);
  EXPECT_TRUE(button("Panel/Recycle")->disabled);
}

TEST_F(EquipmentWindowTest, HoldingLevelsUpAtTheTimersPaceUntilTheGoldRunsShort) {
  own(2001, 1);
  state->Units.find(1)->sword = 2001;
  open();
  // Sword levels cost 5 × level², so 70 gold buys exactly three levels and leaves nothing towards
  // level 4's price of 80.
  set_gold(5 + 20 + 45);  // levels 1, 2 and 3
  step();
  engine::Vector2 at = centre(button("Panel/LevelUp"));
  pointer(engine::InputEvent::Kind::PointerDown, at);
  EXPECT_EQ(decrypt(owned(2001)->level), 2);  // the press itself levels once
  run_for(2);
  EXPECT_EQ(decrypt(owned(2001)->level), 4);
  EXPECT_EQ(state->get_gold(), 0);
  EXPECT_TRUE(button("Panel/LevelUp")->disabled);
  pointer(engine::InputEvent::Kind::PointerUp, at);
  // The hold itself bought two levels, from 2 to 4, yet three waits finished, so one of them
  // bought nothing.
  EXPECT_EQ(window->finished_waits(), 3);
  EXPECT_EQ(state->Units.find(1)->sword, 2001);
}

TEST_F(EquipmentWindowTest, BootsAtTheCapReadMax) {
  own(1001, 48);
  state->Units.find(1)->boots = 1001;
  set_gold(10'000'000);
  open(1, "boots");
  // Five levels are asked for, but the cap of 50 leaves two to buy: 600 × 48² + 600 × 49² =
  // 1,382,400 + 1,440,600 = 2,823,000, shown shortened.
  state->level_per_pressed = 5;
  step();
  EXPECT_EQ(window->get_node<engine::Label>("Panel/LevelUpPrice")->text, "2.82M");
  ASSERT_TRUE(engine::ui_testing::press(button("Panel/LevelUp")));
  EXPECT_EQ(decrypt(owned(1001)->level), 50);
  EXPECT_EQ(state->get_gold(), 10'000'000 - 2'823'000);
  step();
  EXPECT_EQ(button("Panel/LevelUp")->text, "Max");
  EXPECT_TRUE(button("Panel/LevelUp")->disabled);
  EXPECT_FALSE(control("Panel/LevelUpPrice")->visible);  // no price under "Max"
}

TEST_F(EquipmentWindowTest, RecyclingTheSlotsItemEmptiesItAndLeavesOtherCreepsAlone) {
  own(2001);
  state->Units.find(1)->sword = 2001;
  state->Units.find(2)->sword = 2001;
  state->currentLevel = 10;
  set_gold(0);
  open(1);
  window->destroy_equip(2001);
  window->destroy_equip(2001);  // a second answer finds nothing to recycle
  EXPECT_EQ(state->get_gold(), 850);
  EXPECT_EQ(window->slot_item(), std::nullopt);
  EXPECT_FALSE(state->Units.find(1)->sword.has_value());
  // Creep 2 keeps the id of an item that is gone; a window opened for such a creep shows an empty
  // slot.
  EXPECT_EQ(state->Units.find(2)->sword, 2001);
  step();
  EXPECT_EQ(tile_of(2001), nullptr);
}

// Each won roll opens one coin pop-up of the recycled item's rarity, and the pop-up adds the coin.
TEST_F(EquipmentWindowTest, AWonRecycleRollOpensTheCoinPopUpThatAddsTheCoin) {
  const std::int64_t rare_item = 2092;
  ASSERT_EQ(build_equipment_table("sword")->find(rare_item)->rarity, "rare");
  open(1);
  const auto popups = [&] {
    std::vector<CoinDrop*> shown;
    for (engine::Node* child : window->children())
      if (auto* drop = dynamic_cast<CoinDrop*>(child)) shown.push_back(drop);
    return shown;
  };
  const std::int64_t coins_before = *state->avatar_coins.find("rare");
  constexpr int kRecycles = 40;
  for (int i = 0; i < kRecycles; ++i) {
    // Recycling removes the record, so the item has to be owned afresh for the next roll.
    own(rare_item);
    window->destroy_equip(rare_item);
    step();
  }
  // Pop-ups stay children of the window until their timers end, so they must outlast the loop's 40
  // steps for this list to match the coins added. The strict bounds below ask for at least one win
  // and one loss without fixing the odds.
  const std::vector<CoinDrop*> shown = popups();
  EXPECT_GT(shown.size(), 0u);
  EXPECT_LT(shown.size(), std::size_t(kRecycles));
  EXPECT_EQ(*state->avatar_coins.find("rare") - coins_before, std::int64_t(shown.size())) << "one coin per pop-up";
  for (CoinDrop* drop : shown) EXPECT_EQ(drop->coin_rarity, "rare");
  // Steps are counted at 60 a second, with five more as a margin. Afterwards the pointers in
  // `shown` refer to removed nodes, so from here on its size alone is used.
  step(int(CoinDrop::kShownSeconds * 60) + 5);
  EXPECT_TRUE(popups().empty()) << "each pop-up leaves on its timer";
  EXPECT_EQ(*state->avatar_coins.find("rare") - coins_before, std::int64_t(shown.size()));
}

TEST_F(EquipmentWindowTest, ReforgeChecksAgainAtTheAnswer) {
  own(2092, 101, 1);
  state->Units.find(1)->sword = 2092;
  set_gold(190'000);
  open(1);
  step();
  EXPECT_FALSE(button("Panel/Reforge")->disabled);
  window->reforge_equip();
  // The first call spends all the gold and puts the level back to 1, so this one is refused; had
  // it gone through, `reforged` would read 3.
  window->reforge_equip();
  EXPECT_EQ(decrypt(owned(2092)->level), 1);
  EXPECT_EQ(decrypt(owned(2092)->reforged), 2);
  EXPECT_EQ(state->get_gold(), 0);
}

// Taking an item off one of two wearers keeps its mark; the window's slot empties only for its creep.
TEST_F(EquipmentWindowTest, UnequipThroughATileKeepsTheOtherWearer) {
  own(2001);
  state->Units.find(1)->sword = 2001;
  state->Units.find(2)->sword = 2001;
  open(1);
  // The arguments are the item and then the creep to take it from, which need not be the creep the
  // window is open for.
  window->unequip(2001, 2);
  EXPECT_EQ(window->slot_item(), 2001);
  EXPECT_TRUE(owned(2001)->equipped);
  window->unequip(2001, 1);
  EXPECT_EQ(window->slot_item(), std::nullopt);
  EXPECT_FALSE(owned(2001)->equipped);
  step();
  EXPECT_FALSE(tile_of(2001)->equipped);
  EXPECT_FALSE(tile_of(2001)->get_node<engine::Control>("Unequip")->visible);  // nothing left to take off
}

TEST_F(EquipmentWindowTest, FilterKeepsOneRarityAndTakingOffAnotherStillClearsTheSlot) {
  own(2001);
  own(2092);
  state->Units.find(1)->sword = 2001;
  open(1);
  ASSERT_TRUE(engine::ui_testing::press(window->get_node<engine::Control>("Panel/Filter/rare")));
  step();
  EXPECT_EQ(window->rarity_filter(), "rare");
  EXPECT_EQ(tile_of(2001), nullptr);
  ASSERT_NE(tile_of(2092), nullptr);
  // Remove acts on the slot's item, so it works although the filter has hidden that item's tile.
  ASSERT_TRUE(engine::ui_testing::press(button("Panel/Remove")));
  EXPECT_FALSE(state->Units.find(1)->sword.has_value());
  EXPECT_FALSE(owned(2001)->equipped);
  // Pressing the active filter again switches it off.
  ASSERT_TRUE(engine::ui_testing::press(window->get_node<engine::Control>("Panel/Filter/rare")));
  EXPECT_EQ(window->rarity_filter(), std::nullopt);
}

TEST_F(EquipmentWindowTest, CloseAndBackBothCloseOnceAndTellTheCreepScreen) {
  open(7);
  ASSERT_TRUE(engine::ui_testing::press(button("Panel/Close")));
  step();
  EXPECT_EQ(screen->redrawn, std::vector<std::int64_t>{7});
  open(8);
  engine::ui_testing::request_back(tree);
  // Both requests arrive before the next step, so the second must not report creep 8 again.
  engine::ui_testing::request_back(tree);
  step();
  EXPECT_EQ(screen->redrawn, (std::vector<std::int64_t>{7, 8}));
}

}  // namespace
}  // namespace game
