/*
 * Works the rune board as a player would: it opens the screen, selects a rune, fills the forge
 * slots through the picker or directly in the state, presses the forge buttons, and checks the
 * screen, the state and the saved file. Slots written into `state->runes_to_be_created` reach the
 * chance and the buttons at the next `step()`, so a step comes between filling them and forging. A
 * success in turn unlocks further runes or equips a potion.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/data/rune_effects.h"
#include "game/equipment/rune_display.h"
#include "game/equipment/runes_screen.h"
#include "game/equipment/select_item_for_rune.h"
#include "game/boot/first_scenes.h"
#include "game/shell/game_scene.h"
#include "tests/game/equipment/equipments_window_fixture.h"

namespace game {
namespace {

class RunesScreenTest : public EquipmentWindowTest {
 protected:
  // `add_child` takes the screen over, so `runes` is a borrowed pointer, valid while the tree
  // holds the screen. The layout pass follows the step so that the new controls have their
  // positions before a test presses or drags them.
  Runes* open_runes() {
    auto screen = tree.scenes().instance_as<Runes>(Runes::kScenePath);
    runes = tree.root()->add_child(std::move(screen));
    step();
    engine::update_layout(*tree.root());
    return runes;
  }
  // A failed assertion ends this helper but not the calling test, which goes on with its next
  // line. Layout is run again because a press may open or change a panel.
  void press_path(const std::string& path) {
    ASSERT_TRUE(engine::ui_testing::press(runes->get_node<engine::Control>(path))) << path;
    engine::update_layout(*tree.root());
  }
  // Looked up afresh at each call because the picker comes and goes; the result is null while it
  // is closed.
  SelectItemForRune* picker() { return runes->get_node<SelectItemForRune>("SelectItemForRune"); }
  std::vector<std::size_t> picker_rows() {
    std::vector<std::size_t> sizes;
    // Rows are recognised by their node name, so any other child of the list is left out of the
    // count.
    for (engine::Node* row : picker()->get_node<engine::Node>("Panel/ScrollContainer/List")->children())
      if (row->name() == "EquipmentWindowColumns") sizes.push_back(row->children().size());
    return sizes;
  }
  void set_blood(std::int64_t blood) { state->player_resources.blood = encrypt(blood); }
  RuneRecord& rune(std::int64_t id) { return *state->runes.find(id); }

  Runes* runes = nullptr;
};

TEST_F(RunesScreenTest, PickerOffersSevenUnwornSwordsAndTheGemsInRowsOfFive) {
  for (std::int64_t id = 2001; id <= 2008; ++id) own(id);
  // Wearing is set by hand in both places, the creep's slot and the item's mark; `back()` is 2008,
  // the last item added. Seven free swords and four gems make 11 tiles, hence rows of 5, 5 and 1.
  state->Units.find(3)->sword = 2008;
  state->available_equips.back().equipped = true;
  open_runes();
  press_path("CreateButton");
  press_path("CreateRune/sword");
  ASSERT_NE(picker(), nullptr);
  EXPECT_EQ(picker_rows(), (std::vector<std::size_t>{5, 5, 1}));

  // Dropping a tile on the drop area fills the slot and closes the picker.
  EquipSlot* gem = tile_of(993);
  hold_and_drag(gem, centre(picker()->get_node<engine::Control>("Panel/DropArea")));
  step();
  EXPECT_EQ(state->runes_to_be_created.sword, 993);
  EXPECT_FALSE(state->is_draging);
  EXPECT_EQ(picker(), nullptr);

  // The use button picks too.
  press_path("CreateRune/shield");
  press_path("SelectItemForRune/Panel/ScrollContainer/List/EquipmentWindowColumns/EquipSlot/EquipRune");
  step();
  EXPECT_EQ(state->runes_to_be_created.shield, 991);  // no shields owned: the first gem
}

TEST_F(RunesScreenTest, ForgingShowsTheChanceThenTheResultAndUnlocks) {
  own(2001);
  set_blood(1000);
  // An item that a creep wears does not count in a forge slot, so creep 1's sword slot is emptied
  // first.
  state->Units.find(1)->sword.reset();
  open_runes();
  press_path("CreateButton");
  state->runes_to_be_created.sword = 2001;
  step();
  EXPECT_EQ(runes->success_chance, 64);
  EXPECT_EQ(runes->blood_needed, 450);
  EXPECT_EQ(runes->get_node<engine::Label>("CreateRune/Chance")->text, "64%");
  EXPECT_TRUE(runes->get_node<engine::Control>("CreateRune/ChanceCaption")->visible);
  EXPECT_TRUE(runes->get_node<engine::TextureButton>("7003")->disabled);

  press_path("CreateRune/AutoFill");  // the common sword and three common gems: 4 × 65 − 1, at most 100
  step();
  EXPECT_EQ(runes->success_chance, 100);
  EXPECT_EQ(state->runes_to_be_created.sword, 2001);
  // This is one more than the price of 1,950, since an attempt needs more blood than it costs; the
  // spare 1 is what remains afterwards.
  set_blood(450 + 3 * 500 + 1);
  step();
  press_path("CreateRune/Create");
  EXPECT_TRUE(rune(7001).created);
  EXPECT_EQ(state->get_blood(), 1);
  EXPECT_EQ(owned(2001), nullptr);
  Display* display = runes->get_node<Display>("Display");
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(display->fail);
  step();
  for (const char* unlocked : {"7003", "7009", "7017"})
    EXPECT_FALSE(runes->get_node<engine::TextureButton>(unlocked)->disabled) << unlocked;
  EXPECT_TRUE(runes->get_node<engine::TextureButton>("7002")->disabled);
  EXPECT_FALSE(runes->get_node<engine::Control>("CreateRune/ChanceCaption")->visible);
}

TEST_F(RunesScreenTest, NinetyNineBecomesOneHundredThenMax) {
  rune(7001).created = true;
  rune(7001).level = encrypt(99);
  set_blood(1'000'000);
  open_runes();
  press_path("LevelUpButton");
  state->runes_to_be_created = {994, 994, 994, 994};
  step();
  press_path("CreateRune/LevelUp");
  EXPECT_EQ(rune_level(rune(7001)), 100);
  step();
  EXPECT_EQ(runes->get_node<engine::Label>("LevelUpButton/Label")->text, "Max");
  EXPECT_TRUE(runes->get_node<engine::Button>("LevelUpButton")->disabled);
  EXPECT_EQ(runes->get_node<engine::Label>("7001/Lv")->text, "Lv. 100");
  // The success emptied the slots. With them filled again and enough blood left, it is level 100
  // itself that disables the button.
  state->runes_to_be_created = {994, 994, 994, 994};
  step();
  EXPECT_TRUE(runes->get_node<engine::Button>("CreateRune/LevelUp")->disabled);
}

TEST_F(RunesScreenTest, BackHidesThePanelWithItsSlotsCloseEmptiesThem) {
  open_runes();
  press_path("CreateButton");
  state->runes_to_be_created.boots = 992;
  // The choice is kept in the state and not in the panel, so hiding the panel cannot lose it.
  engine::ui_testing::request_back(tree);
  EXPECT_FALSE(runes->forge_panel()->visible);
  EXPECT_EQ(state->runes_to_be_created.boots, 992);
  press_path("CreateButton");
  press_path("CreateRune/Close");
  EXPECT_FALSE(state->runes_to_be_created.boots.has_value());
}

TEST_F(RunesScreenTest, AnAttemptWritesThePlayDataFile) {
  write_play_data("player-1", "");
  set_blood(100'000);
  open_runes();
  press_path("CreateButton");
  state->runes_to_be_created = {994, 994, 994, 994};
  step();
  press_path("CreateRune/Create");
  // Reads the file back instead of looking at the state, so the check fails if the attempt was not
  // saved. `front()` takes the first saved rune to be the one just forged.
  std::optional<PlayData> saved = save(tree).load_play_data();
  ASSERT_TRUE(saved);
  const engine::Variant* list = saved->data.as_dictionary().find("data")->as_dictionary().find("runes");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->as_array().front().as_dictionary().find("created")->as_bool(), true);
}

// The speed potion rune, reached through the rune it unlocks from, forged on the board: its potion
// is usable on the potion bar and stays so in the saved document.
TEST_F(RunesScreenTest, AForgedPotionRuneEquipsItsPotionInTheSavedDocument) {
  write_play_data("player-1", "");
  // Rune 7017 becomes selectable once 7001 is forged; the step after opening lets its button
  // follow before the press.
  rune(7001).created = true;
  set_blood(100'000);
  open_runes();
  step();
  press_path("7017");
  EXPECT_EQ(runes->selected_rune_id, 7017);
  press_path("CreateButton");
  state->runes_to_be_created = {994, 994, 994, 994};
  step();
  press_path("CreateRune/Create");
  EXPECT_TRUE(state->speed_potion().is_equiped);
  std::optional<PlayData> saved = save(tree).load_play_data();
  ASSERT_TRUE(saved);
  const engine::Variant* potions = saved->data.as_dictionary().find("data")->as_dictionary().find("consumables");
  ASSERT_NE(potions, nullptr);
  // Goes over all the saved potions, so one wrongly left equipped beside the speed potion fails as
  // well.
  for (const engine::Variant& potion : potions->as_array()) {
    const engine::Dictionary& record = potion.as_dictionary();
    EXPECT_EQ(record.find("is_equiped")->as_bool(), record.find("name")->as_string() == "speed_potion");
  }
}

// The bottom menu's Runes entry opens the rune board in the shell's screen holder.
TEST_F(RunesScreenTest, TheBottomMenusRunesEntryOpensTheBoard) {
  write_play_data("player-1", "");
  state->player_name = "Viewer";
  Game& shell = open_game_scene(tree);
  step();
  ASSERT_TRUE(engine::ui_testing::press(tree, "Game/PlayerUi/Control/Bottom/RunesButton"));
  step();
  EXPECT_EQ(state->game_state, "runes");
  // The holder must contain the board alone, not the board on top of an earlier screen.
  ASSERT_EQ(shell.scenes()->child_count(), 1u);
  EXPECT_NE(dynamic_cast<Runes*>(shell.scenes()->get_child(0)), nullptr);
}

}  // namespace
}  // namespace game
