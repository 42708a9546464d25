#pragma once
// The equipment window opened by its scene path over a stand-in creep screen, in a tree without a
// real window, with pointer helpers.

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/container.h"
#include "engine/ui/ui_testing.h"
#include "game/creeps/creep_windows.h"
#include "game/data/equipment_catalogues.h"
#include "game/equipment/equip_slot.h"
#include "game/equipment/equipments_window.h"
#include "tests/game/creep_screen_probe.h"
#include "tests/game/equipment/equipment_fixture.h"
#include "tests/game/game_tree_fixture.h"

namespace game {

class EquipmentWindowTest : public GameTreeTest {
 protected:
  EquipmentRecord& own(std::int64_t id, std::int64_t level = 1, std::int64_t reforged = 0) {
    return own_item(*state, id, level, reforged);
  }
  EquipmentRecord* owned(std::int64_t id) { return owned_item(*state, id); }
  EquipmentsWindow* open(std::int64_t creep = 1, std::string kind = "sword") {
    if (!screen) screen = tree.root()->add_child_new<CreepScreenProbe>();
    auto made = tree.scenes().instance(EquipmentsWindow::kScenePath);
    dynamic_cast<CreepWindow&>(*made).open_for_creep(creep, kind);
    window = static_cast<EquipmentsWindow*>(screen->add_child(std::move(made)));
    step();
    engine::update_layout(*tree.root());  // where the renderer would lay the list out
    return window;
  }
  EquipSlot* tile_of(std::int64_t id) { return find_item_tile(tree, id); }
  engine::Control* control(const std::string& path) { return window->get_node<engine::Control>(path); }
  engine::Button* button(const std::string& path) { return window->get_node<engine::Button>(path); }
  // Presses on the tile, holds it still until it is picked up, and lets go over `to`.
  void hold_and_drag(EquipSlot* tile, engine::Vector2 to) {
    engine::Vector2 from = centre(tile);
    pointer(engine::InputEvent::Kind::PointerDown, from);
    step(static_cast<int>(EquipSlot::kHoldToDrag * 60) + 2);
    for (int i = 1; i <= 6; ++i) pointer(engine::InputEvent::Kind::PointerMove, from + (to - from) * (i / 6.0));
    pointer(engine::InputEvent::Kind::PointerUp, to);
    engine::update_layout(*tree.root());
  }
  void set_gold(std::int64_t gold) { state->player_resources.gold = encrypt(gold); }

  CreepScreenProbe* screen = nullptr;
  EquipmentsWindow* window = nullptr;
};

}  // namespace game
