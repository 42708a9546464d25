// What a player does with the equipment window, in a real window under Xvfb with real pointer
// events: the use button and a drag onto the slot equip, a drop on the recycle area asks, a drop
// elsewhere ends the drag, holding levels up. Also what the equipment window with every item, the
// forge panel and the colour picker look like.

#include <optional>
#include <string>

#include "engine/ui/panel.h"
#include "game/colour_picker/color_change_window.h"
#include "game/data/equipment_catalogues.h"
#include "game/equipment/equip_slot.h"
#include "game/equipment/equipments_window.h"
#include "game/equipment/item_actions.h"
#include "game/equipment/runes_screen.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/confirmation_window.h"
#include "tests/game/creep_screen_probe.h"
#include "tests/game/equipment/equipment_fixture.h"
#include "tests/game/window/window_fixture.h"

namespace game {
namespace {

class EquipmentInWindow : public ScreensWindow {
 protected:
  void arrange() override {
    state = &global(tree);
    screen = tree.root()->add_child_new<CreepScreenProbe>();
  }

  // Presses on `from`, holds still until the tile is picked up, moves to `to` and lets go there.
  void drag_tile(engine::Vector2 from, engine::Vector2 to) {
    drag(from, to, 5, static_cast<int>(EquipSlot::kHoldToDrag * 60) + 2);
  }

  EquipmentsWindow* open_sword_window(std::int64_t creep = 1) {
    auto made = tree.scenes().instance(EquipmentsWindow::kScenePath);
    dynamic_cast<CreepWindow&>(*made).open_for_creep(creep, "sword");
    auto* window = static_cast<EquipmentsWindow*>(screen->add_child(std::move(made)));
    frames(2);
    return window;
  }
  EquipSlot* tile_of(std::int64_t id) { return find_item_tile(tree, id); }
  EquipmentRecord& own(std::int64_t id) { return own_item(*state, id); }
  ConfirmationWindow* dialog_of(engine::Node& owner) {
    for (engine::Node* child : owner.children())
      if (auto* found = dynamic_cast<ConfirmationWindow*>(child); found && !found->is_queued_for_deletion()) return found;
    return nullptr;
  }

  // Checks that the box holds more than `least` pixels unlike the panel's colour (text, tiles, buttons).
  void expect_drawn(const std::string& name, engine::Rect2 box, const engine::Panel& panel, int least) {
    Shot shot;
    shoot(name, shot, 3);
    EXPECT_GT(shot.differing(box, panel.background), least) << name;
  }

  Global* state = nullptr;
  CreepScreenProbe* screen = nullptr;
};

TEST_F(EquipmentInWindow, PointerEquipsRecyclesEndsDragsAndLevelsUp) {
  own(2001);
  own(2002);
  own(2003);
  state->player_resources.gold = encrypt(1'000'000);
  EquipmentsWindow* window = open_sword_window();

  // The use button equips.
  tap(tile_of(2001));
  EXPECT_EQ(window->slot_item(), 2001);
  EXPECT_EQ(state->Units.find(1)->sword, 2001);

  // A drag onto the slot equips.
  drag_tile(centre(tile_of(2002)), centre(window->get_node<engine::Control>("Panel/EquipedSlot")));
  EXPECT_EQ(window->slot_item(), 2002);
  EXPECT_FALSE(state->is_draging);

  // A drop elsewhere ends the drag: no recycle area, nothing changed.
  drag_tile(centre(tile_of(2003)), {560, 1010});
  EXPECT_FALSE(state->is_draging);
  EXPECT_FALSE(window->get_node<engine::Control>("Panel/RecycleArea")->visible);
  EXPECT_EQ(window->slot_item(), 2002);

  // A drop on the recycle area asks; Cancel keeps the item.
  drag_tile(centre(tile_of(2003)), centre(window->get_node<engine::Control>("Panel/Stats")));
  ConfirmationWindow* dialog = dialog_of(*window);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->props.equipment_id, 2003);
  tap(dynamic_cast<engine::Control*>(dialog->find_child("Cancel")));
  frames(30);
  EXPECT_EQ(dialog_of(*window), nullptr);
  EXPECT_NE(owned_item(*state, 2003), nullptr);

  // Holding the level-up button levels up more than once.
  move_to(centre(window->get_node<engine::Control>("Panel/LevelUp")));
  press_down();
  frames(60);
  release();
  EXPECT_GT(decrypt(owned_item(*state, 2002)->level), 2);
}

TEST_F(EquipmentInWindow, EveryItemOwnedTheForgePanelAndTheColourPickerAreDrawn) {
  for (const char* kind : {"sword", "shield", "boots", "accessory"}) {
    const std::optional<EquipmentTable> table = build_equipment_table(kind);
    state->available_equips.insert(state->available_equips.end(), table->begin(), table->end());
  }
  ASSERT_EQ(state->available_equips.size(), 355u);
  state->Units.find(1)->sword = 2141;
  EquipmentsWindow* window = open_sword_window();
  // The panel's figures and buttons, and the list's tiles.
  expect_drawn("equipment_window_all_items", {{40, 100}, {500, 300}}, *window->panel(), 5000);
  expect_drawn("equipment_window_all_items", {{40, 460}, {500, 500}}, *window->panel(), 20000);
  window->queue_free();

  state->player_resources.blood = encrypt(100'000);
  auto* runes = static_cast<Runes*>(tree.root()->add_child(tree.scenes().instance(Runes::kScenePath)));
  frames(2);
  tap(runes->get_node<engine::Control>("CreateButton"));
  ASSERT_TRUE(runes->get_node<engine::Control>("CreateRune")->visible);
  state->runes_to_be_created = {2001, 993, {}, 994};
  expect_drawn("forge_panel", {{40, 100}, {500, 600}}, *runes->get_node<engine::Panel>("CreateRune"), 10000);
  runes->queue_free();

  auto made = tree.scenes().instance(ColorChangeWindow::kScenePath);
  dynamic_cast<CreepWindow&>(*made).open_for_creep(41, "");
  auto* picker = static_cast<ColorChangeWindow*>(screen->add_child(std::move(made)));
  frames(2);
  expect_drawn("colour_picker", {{40, 470}, {496, 500}}, *picker->panel(), 20000);
}

}  // namespace
}  // namespace game
