/*
 * Builds a window of tiles, one for each catalogue item of the chosen kind, and counts how many of
 * them the player has obtained. The constructor lays out the empty frame, and ready fills it once
 * the opener has set type. While the window is open, game_state is "view_collection", which makes
 * a press on an EquipSlot tile do nothing; exit_tree sets it back.
 */
#include "game/equipment/collection_window.h"

#include <algorithm>
#include <array>

#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/data/equipment_catalogues.h"
#include "game/equipment/equip_slot.h"
#include "game/equipment/tile_grid.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

namespace {

namespace layout {
constexpr ui::Box kPanel{28, 70, 520, 880};
constexpr ui::Box kTitle{20, 12, 380, 32};
constexpr ui::Box kCount{20, 48, 200, 24};
constexpr ui::Box kClose{456, 10, 52, 40};
constexpr ui::Box kList{32, 84, 456, 780};
constexpr double kTileGap = 34;
constexpr std::size_t kTilesPerRow = 4;
constexpr double kFadedAlpha = 0.3;
}  // namespace layout

struct KindTitle {
  std::string_view kind, key;
};
constexpr std::array<KindTitle, 4> kTitles = {{{"sword", translation_key("COLLECTION_SWORD")},
                                               {"shield", translation_key("COLLECTION_SHIELD")},
                                               {"boots", translation_key("COLLECTION_BOOTS")},
                                               {"accessory", translation_key("COLLECTION_ACCESSORY")}}};

// An unknown kind falls back to the first entry, the sword title, so there is always a key to
// bind.
std::string_view title_key(std::string_view kind) {
  for (const KindTitle& title : kTitles)
    if (title.kind == kind) return title.key;
  return kTitles[0].key;
}

}  // namespace

CollectionWindow::CollectionWindow() : ui::Window("CollectionWindow", z_layer::kOverPanel, layout::kPanel) {
  engine::Panel& panel = *this->panel();
  title_ = ui_build::add_label(panel, "Title", layout::kTitle);
  title_->font_size = 24;
  count_ = ui_build::add_label(panel, "Count", layout::kCount);
  auto* close_button = ui_build::add_button(panel, "Close", layout::kClose, "X");
  close_button->pressed.connect(this, [this] { close(); });
  set_back_button(*close_button);
  scroll_ = ui_build::add<engine::ScrollContainer>(panel, layout::kList, "ScrollContainer");
}

void CollectionWindow::ready() {
  // Bound here and not in the constructor, because type gets its final value only after
  // construction.
  captions.bind(title_key(type), title_);
  Window::ready();
  Global& state = global(*tree());
  if (Utils* helpers = find_utils(tree())) helpers->play_effect("Equipment Collection Open");
  state.game_state = "view_collection";

  auto* rows = scroll_->add_child_new<engine::VBoxContainer>("List");
  rows->separation = 12;
  TileGrid grid(*rows, layout::kTilesPerRow, layout::kTileGap);
  std::optional<EquipmentTable> templates = build_equipment_table(type);
  // When build_equipment_table returns nothing, the loop runs over an empty table and the count
  // reads "0/0".
  for (const EquipmentRecord& item : templates ? *templates : EquipmentTable{}) {
    ++total_;
    // Only asks whether the id occurs, so an item counts once however many entries carry it.
    bool obtained = std::any_of(state.equipments_owned.begin(), state.equipments_owned.end(),
                                [&](const CollectedEquip& entry) { return entry.id == item.id; });
    auto tile = std::make_unique<EquipSlot>();
    tile->texture = item.texture;
    tile->id = item.id;
    tile->base_stats = item.statuses.base;
    tile->rarity = item.rarity;
    tile->draggable = false;
    // EquipSlot hides the level label at level 0, so an obtained item shows no level; for the
    // others the tile hides the label because collection is false.
    tile->level = obtained ? 0 : 1;
    tile->collection = obtained;
    if (!obtained) tile->modulate.a = layout::kFadedAlpha;
    if (obtained) ++collected_;
    grid.add(std::move(tile));
  }
  grid.end();

  count_->text = std::to_string(collected_) + "/" + std::to_string(total_);
}

// Since the reset sits here and not in close, it also runs when the window leaves the tree in some
// other way.
void CollectionWindow::exit_tree() {
  if (Global* state = find_global(tree()); state && state->game_state == "view_collection") state->game_state = "blacksmith";
}

void CollectionWindow::close() {
  // The window lives on until the queued deletion takes place, so a second press can still arrive;
  // without this check it would play the sound again.
  if (is_queued_for_deletion()) return;
  if (Utils* helpers = find_utils(tree())) helpers->play_effect("Close Window");
  queue_free();
}

}  // namespace game
