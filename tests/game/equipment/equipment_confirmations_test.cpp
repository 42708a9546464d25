// The equipment window's questions through the confirmation window: what each dialog says, a
// Confirm that acts once (also twice within a frame), and answers checked again by the window.

#include <gtest/gtest.h>

#include "engine/2d/animated_sprite2d.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/state/utils.h"
#include "game/state/worn_items.h"
#include "game/ui/confirmation_window.h"
#include "tests/game/drawn_layout.h"
#include "tests/game/equipment/equipments_window_fixture.h"

namespace game {
namespace {

namespace ui = engine::ui_testing;

// The dialogs are children of the equipment window, so the helpers look there, and anew on each
// call, because a dialog is freed after its closing animation.
class EquipmentConfirmationTest : public EquipmentWindowTest {
 protected:
  // Passes over a dialog already queued for deletion, so nullptr means that no question is open,
  // even if the old node has not left the tree yet.
  ConfirmationWindow* dialog() {
    for (engine::Node* child : window->children())
      if (auto* found = dynamic_cast<ConfirmationWindow*>(child); found && !found->is_queued_for_deletion()) return found;
    return nullptr;
  }
  // Counts dialogs queued for deletion too, unlike `dialog()`, so a second one that was made and
  // dropped at once would still show up.
  int dialog_count() {
    int count = 0;
    for (engine::Node* child : window->children()) count += dynamic_cast<ConfirmationWindow*>(child) != nullptr;
    return count;
  }
  std::string description() { return dialog()->description().text; }
  // Both presses come before the next frame, so no step in between can remove the dialog; the
  // second answer has to be refused by the code that handles it.
  void confirm_twice_in_one_frame() { ASSERT_TRUE(ui::press_within_one_frame(dialog()->confirm_button())); }
  // Turns the closing time into frames at 60 a second; the two extra cover the fraction lost in
  // the cast and the removal of the node.
  void let_it_close() { step(static_cast<int>(ConfirmationWindow::kCloseSeconds * 60) + 2); }
};

TEST_F(EquipmentConfirmationTest, RecycleAsksWithTheGoldAndPaysOnceForADoubleConfirm) {
  own(2001);
  state->Units.find(1)->sword = 2001;
  // The price grows with `currentLevel`: in these tests it is 85 gold a level, so 8500 at 100, 850
  // at 10 and 170 at 2.
  state->currentLevel = 100;
  set_gold(0);
  open(1);
  ASSERT_TRUE(ui::press(button("Panel/Recycle")));
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->props.type, "destroy");
  EXPECT_EQ(description(), "Recycle " + owned(2001)->name + " for 8.50K gold?");
  EXPECT_EQ(dialog()->picture().texture, owned(2001)->texture);
  // A second ask while the question is open adds no second dialog.
  window->pre_destroy_equip(2001);
  EXPECT_EQ(dialog_count(), 1);
  confirm_twice_in_one_frame();
  // The wallet began at 0, so the balance is the payment itself; paying for both presses would
  // leave 17000.
  EXPECT_EQ(state->get_gold(), 8500);
  EXPECT_EQ(owned(2001), nullptr);
  EXPECT_EQ(window->slot_item(), std::nullopt);
  EXPECT_FALSE(state->Units.find(1)->sword.has_value());
  let_it_close();
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(EquipmentConfirmationTest, ADropOnTheRecycleAreaAsksForThatItem) {
  own(2001);
  own(2002);
  state->Units.find(1)->sword = 2001;
  state->currentLevel = 2;
  set_gold(0);
  open(1);
  // The drop lands on the stats panel, which serves as the recycle area. The question must name
  // the dragged 2002, not 2001 in the slot.
  hold_and_drag(tile_of(2002), centre(control("Panel/Stats")));
  EXPECT_FALSE(state->is_draging);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->props.equipment_id, 2002);
  ASSERT_TRUE(ui::press(&dialog()->confirm_button()));
  EXPECT_EQ(state->get_gold(), 170);
  EXPECT_EQ(owned(2002), nullptr);
  EXPECT_EQ(window->slot_item(), 2001);  // the slot's own item stays
}

TEST_F(EquipmentConfirmationTest, CancelAndCloseChangeNothing) {
  own(2001);
  state->Units.find(1)->sword = 2001;
  set_gold(0);
  open(1);
  // Both ways out run on the same window and item, which works only because the first leaves
  // everything as it was.
  for (std::string control : {"Cancel", "Close"}) {
    ASSERT_TRUE(ui::press(button("Panel/Recycle")));
    ASSERT_TRUE(ui::press(dialog()->find_child(control) ? static_cast<engine::Control*>(dialog()->find_child(control)) : nullptr)) << control;
    // Confirm during the closing animation does nothing.
    ui::press(&dialog()->confirm_button());
    // The dialog has to be gone before the next round, as a question still open would keep a
    // second one from being added.
    let_it_close();
    EXPECT_EQ(dialog(), nullptr) << control;
    EXPECT_NE(owned(2001), nullptr) << control;
    EXPECT_EQ(state->get_gold(), 0) << control;
  }
}

TEST_F(EquipmentConfirmationTest, AnItemRecycledWhileAskedIsNotPaidTwice) {
  own(2001);
  state->currentLevel = 10;
  set_gold(0);
  open(1);
  window->pre_destroy_equip(2001);
  // This call pays the 850 without asking. The open question then still takes its Confirm, but the
  // item is looked up again and is gone, so the balance does not reach 1700.
  window->destroy_equip(2001);  // gone by another way before the answer
  ASSERT_TRUE(ui::press(&dialog()->confirm_button()));
  EXPECT_EQ(state->get_gold(), 850);
}

TEST_F(EquipmentConfirmationTest, ReforgeAsksByNameAndReforgesOnceForADoubleConfirm) {
  own(2092, 101, 1);
  state->Units.find(1)->sword = 2092;
  // Enough for two payments of 190,000, so the 210,000 left at the end shows that the second press
  // was refused and not merely unaffordable at that price.
  set_gold(400'000);
  open(1);
  step();
  ASSERT_TRUE(ui::press(button("Panel/Reforge")));
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->props.type, "reforge");
  // `rfind` with position 0 can match only at the very start, so this tests that the text begins
  // with the question, whatever follows it.
  EXPECT_EQ(description().rfind("Reforge " + owned(2092)->name + "?", 0), 0u) << description();
  confirm_twice_in_one_frame();
  EXPECT_EQ(decrypt(owned(2092)->level), 1);
  EXPECT_EQ(decrypt(owned(2092)->reforged), 2);
  EXPECT_EQ(state->get_gold(), 400'000 - 190'000);
}

TEST_F(EquipmentConfirmationTest, ReforgeConfirmedAfterTheGoldRanShortDoesNothing) {
  own(2092, 101, 1);
  state->Units.find(1)->sword = 2092;
  set_gold(190'000);
  open(1);
  step();
  ASSERT_TRUE(ui::press(button("Panel/Reforge")));
  // The wallet held the exact price when the question opened and is one short when it is answered.
  // The price is checked again at Confirm, so neither the level nor the gold moves.
  set_gold(189'999);
  ASSERT_TRUE(ui::press(&dialog()->confirm_button()));
  EXPECT_EQ(decrypt(owned(2092)->level), 101);
  EXPECT_EQ(state->get_gold(), 189'999);
}

// The tile's take-off acts on the creep whose window is open, even when an earlier creep in the
// table wears the item too; the other wearer keeps it and its mark.
TEST_F(EquipmentConfirmationTest, UnequipFromATileTakesItOffThisWindowsCreep) {
  own(2001);
  state->Units.find(1)->sword = 2001;
  state->Units.find(5)->sword = 2001;
  mark_worn_items(state->Units, state->available_equips);  // as a load does
  open(5);
  ASSERT_TRUE(ui::press(tile_of(2001)->get_node<engine::Control>("Unequip")));
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->props.type, "unequip");
  EXPECT_EQ(dialog()->props.unit_to_remove_equip, 5);
  EXPECT_EQ(dialog()->props.unequip_unit_name, state->Units.find(5)->name);
  EXPECT_EQ(dialog()->picture().texture, owned(2001)->texture);
  auto* creep = dialog()->find_child("Unit");
  ASSERT_NE(creep, nullptr);
  EXPECT_EQ(static_cast<engine::AnimatedSprite2D*>(creep)->animation(), Utils::trim_and_lower(state->Units.find(5)->name));
  confirm_twice_in_one_frame();
  EXPECT_FALSE(state->Units.find(5)->sword.has_value());
  EXPECT_EQ(state->Units.find(1)->sword, 2001);
  // The mark belongs to the item, not to one creep: it stays set while creep 1 still wears the
  // sword, though this window's slot is now empty.
  EXPECT_TRUE(owned(2001)->equipped);
  EXPECT_EQ(window->slot_item(), std::nullopt);
}

// The take-off question shows its title, the item and the creep that wears it, each whole and clear
// of the others, the creep at its own scale: 6, and 3 for the minotaur, whose frames are twice as large.
TEST_F(EquipmentConfirmationTest, TheTakeOffQuestionShowsTitleItemAndCreepApart) {
  struct Case {
    std::int64_t creep;
    double scale;
  };
  constexpr std::int64_t kMinotaur = 18;
  for (const Case& c : {Case{1, 6}, Case{kMinotaur, 3}}) {
    const std::string key = Utils::trim_and_lower(state->Units.find(c.creep)->name);
    SCOPED_TRACE(key);
    own(2001);
    state->Units.find(c.creep)->sword = 2001;
    mark_worn_items(state->Units, state->available_equips);
    open(c.creep);
    ASSERT_TRUE(ui::press(tile_of(2001)->get_node<engine::Control>("Unequip")));
    ASSERT_NE(dialog(), nullptr);
    auto* creep = static_cast<engine::AnimatedSprite2D*>(dialog()->find_child("Unit"));
    ASSERT_NE(creep, nullptr);
    EXPECT_EQ(creep->scale, (engine::Vector2{c.scale, c.scale}));
    // The closing slash keeps out folders whose names merely begin with this creep's key. Exactly
    // one picture must match, since the checks below measure `frames[0]`.
    const std::vector<engine::DrawItem> frames = drawn::pictures(drawn::frame(tree), "Sprites/Units/" + key + "/");
    ASSERT_EQ(frames.size(), 1u);
    const engine::Rect2 drawn_creep = frames[0].rect;
    const engine::Rect2 stage = dialog()->get_node<engine::Control>("Panel/View/CreepStage")->global_rect();
    // Measures the text itself and not the label's box, which may be larger than the words and so
    // meet a neighbour that covers nothing readable.
    const engine::Rect2 title = drawn::text_room(dialog()->description());
    const engine::Rect2 item = dialog()->picture().global_rect();
    EXPECT_TRUE(drawn::whole(frames[0])) << "the whole creep shows";
    EXPECT_GE(std::min(drawn_creep.size.x, drawn_creep.size.y), 80) << "large enough to tell the creep";
    EXPECT_FALSE(drawn::meet(drawn_creep, title));
    EXPECT_FALSE(drawn::meet(drawn_creep, item));
    EXPECT_FALSE(drawn::meet(title, item));
    // The stage is checked here in place of the drawn creep, so the room kept for it must lie
    // within the panel and clear of the three buttons.
    for (const engine::Rect2& part : {title, item, stage})
      EXPECT_TRUE(drawn::inside(part, dialog()->panel()->global_rect()));
    for (const char* answer : {"Confirm", "Cancel", "Close"})
      for (const engine::Rect2& part : {title, item, stage})
        EXPECT_FALSE(drawn::meet(part, dialog()->get_node<engine::Control>(std::string("Panel/") + answer)->global_rect()))
            << answer;
    // Clears the round for the next creep: without this a second window would be open, the
    // inventory would hold 2001 twice, and the first creep would still wear it.
    window->queue_free();
    step();
    state->available_equips.clear();
    state->Units.find(c.creep)->sword.reset();
  }
}

TEST_F(EquipmentConfirmationTest, UnequipOfAnItemNoCreepWearsOpensAllTheSame) {
  own(2001).equipped = true;  // a stale mark from an old save
  open(1);
  // With no holder the question still opens, with an empty creep name and no sprite, and Confirm
  // clears the mark on the item; otherwise an item marked as worn by nobody could never be freed
  // this way.
  window->ask_unequip(2001, std::nullopt);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->props.unequip_unit_name, "");
  EXPECT_EQ(dialog()->find_child("Unit"), nullptr);
  ASSERT_TRUE(ui::press(&dialog()->confirm_button()));
  EXPECT_FALSE(owned(2001)->equipped);
}

}  // namespace
}  // namespace game
