/*
 * Shows one tower slot and lets the player change its element and level. The panel keeps no copy
 * of the slot: each method looks it up by node name in the global dungeon, and the buttons write
 * straight into it. process then reads the slot back each frame, which is how a new level, element
 * or price reaches the screen.
 */
#include "game/pvp/player_tower.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/pvp/dungeon_rules.h"
#include "game/pvp/pvp_layout.h"
#include "game/pvp/pvp_look.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"

namespace game {

namespace layout = pvp_layout;

PlayerTower::PlayerTower(std::string slot) : engine::Control(std::move(slot)) {
  ui_build::add_panel(*this, "Frame", layout::kTowerPanel)->mouse_filter = engine::MouseFilter::Ignore;
  // slot has already been moved into the base class, so the title must use name().
  ui_build::add_label(*this, "Title", layout::kTowerTitle, "#" + name());
  level_ = ui_build::add_label(*this, "Level", layout::kTowerLevel);
  level_->horizontal_alignment = engine::HAlign::Right;
  auto* row = add_child_new<engine::Control>("Elements");
  row->mouse_filter = engine::MouseFilter::Ignore;
  for (std::size_t i = 0; i < kElements.size(); ++i) {
    ui::Box box = layout::kElementButton;
    box.x = layout::kElementLeft + layout::kElementStep * static_cast<double>(i);
    box.y = layout::kElementTop;
    auto* button = ui_build::add<engine::TextureButton>(*row, box, std::string(kElements[i]));
    // The lookup result is dereferenced directly, so each name in kElements needs an entry in
    // Utils::elements.
    button->texture_normal = std::string(*Utils::elements.find(kElements[i]));
    // The captured element is a view into the static kElements array, so it outlives the button.
    button->pressed.connect(this, [this, element = kElements[i]] { choose_element(element); });
    elements_[i] = button;
  }
  ui_build::add<engine::TextureRect>(*this, layout::kTowerCostIcon, "CostIcon", std::string(pvp::kDragonStonePicture))
      ->mouse_filter = engine::MouseFilter::Ignore;
  cost_ = ui_build::add_label(*this, "Cost", layout::kTowerCost);
  cost_->font_size = 22;
  level_up_ = captions_.bind("CREEP_LV_UP", ui_build::add_button(*this, "LevelUp", layout::kTowerLevelUp));
  level_up_->pressed.connect(this, [this] { level_up(); });
}

// Gives null when the dungeon has no slot under this panel's name; the callers each handle that
// case.
PvpTowerSlot* PlayerTower::slot() const { return global(*tree()).player_dungeon.towers.find(name()); }

std::int64_t PlayerTower::cost() const {
  const PvpTowerSlot* tower = slot();
  return tower ? pvp::tower_level_up_cost(tower->level) : 0;
}

// Gives null for a name that is not in kElements.
engine::TextureButton* PlayerTower::element_button(std::string_view element) const {
  for (std::size_t i = 0; i < kElements.size(); ++i) {
    if (kElements[i] == element) return elements_[i];
  }
  return nullptr;
}

void PlayerTower::choose_element(std::string_view element) {
  // Only the slot changes here; the highlight follows in the next process call.
  if (PvpTowerSlot* tower = slot()) tower->element = std::string(element);
}

void PlayerTower::level_up() {
  PvpTowerSlot* tower = slot();
  if (!tower || bought_this_frame_) return;
  Global& g = global(*tree());
  // The price comes from the level before the purchase. A refused purchase returns here, so it
  // plays no sound and leaves the frame's one purchase available.
  if (!pvp::buy_level(tower->level, g.player_resources.dragon_stone, pvp::tower_level_up_cost(tower->level))) return;
  bought_this_frame_ = true;
  utils(*tree()).play_effect("Level Up");
}

void PlayerTower::ready() {
  captions_.apply(tree());
  process(0);
}

void PlayerTower::process(double) {
  // Cleared before the slot is looked up, so the once-a-frame limit resets even when there is no
  // slot to show.
  bought_this_frame_ = false;
  const PvpTowerSlot* tower = slot();
  if (!tower) return;
  level_->text = "Lv. " + std::to_string(tower->level);
  // The chosen element is drawn at full alpha and the others dimmed; if the stored element matches
  // none of the four, all of them are dimmed.
  for (std::size_t i = 0; i < kElements.size(); ++i) elements_[i]->modulate.a = tower->element == kElements[i] ? 1.0 : pvp::kDimmed;
  pvp::show_price(*cost_, *level_up_, cost(), global(*tree()).get_dragon_stone());
}

}  // namespace game
