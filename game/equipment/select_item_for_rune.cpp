/*
 * Lets the player pick one item or blood gem for a forge slot. The opener sets type and adds the
 * window to the tree; ready then lists the offers as tiles. A choice goes through select_item,
 * which writes the id into Global's runes_to_be_created and closes the window. DropArea is the
 * route for drags: it accepts an id if forge_offers would list it, and passes it to the picker.
 */
#include "game/equipment/select_item_for_rune.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/equipment/equip_slot.h"
#include "game/equipment/forge_offers.h"
#include "game/equipment/tile_grid.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/back_request.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {

namespace layout {
constexpr ui::Box kPanel{28, 120, 520, 780};
constexpr ui::Box kCaption{20, 12, 420, 30};
constexpr ui::Box kClose{456, 8, 52, 40};
constexpr ui::Box kDropArea{20, 52, 480, 120};
constexpr ui::Box kDropCaption{0, 46, 480, 28};
constexpr ui::Box kList{20, 186, 480, 580};
constexpr double kTileGap = 10;
constexpr std::size_t kTilesPerRow = 5;
}  // namespace layout

}  // namespace

DropArea::DropArea(SelectItemForRune& picker) : engine::Control("DropArea"), picker_(picker) {
  add_to_group("drop_equip_area");
  auto* back = ui_build::add<engine::ColorRect>(*this, {0, 0, layout::kDropArea.width, layout::kDropArea.height},
                                                "Back", engine::Color{0.2, 0.2, 0.28, 1});
  back->mouse_filter = engine::MouseFilter::Ignore;
  // Added after the background so that it is drawn over it; physics_process switches it on and
  // off.
  highlight_ = ui_build::add<engine::ColorRect>(*this, {0, 0, layout::kDropArea.width, layout::kDropArea.height},
                                                "Highlight", engine::Color{0.3, 1, 0.4, 0.35});
  highlight_->mouse_filter = engine::MouseFilter::Ignore;
  highlight_->hide();
  DragForwarding forwarding;
  // Only what the picker offers: a worn item or another kind dragged from elsewhere is refused.
  forwarding.can_drop_data = [this](engine::Vector2, const engine::Variant& data) {
    // The type test must come before as_int, because a drag can carry data that is not an id.
    const Global* state = find_global(tree());
    return state && data.is_int() && is_forge_offer(*state, picker_.type, data.as_int());
  };
  forwarding.drop_data = [this](engine::Vector2, const engine::Variant& data) {
    // The drop ends the drag, so the shared flag is cleared before the picker closes.
    if (Global* state = find_global(tree())) state->is_draging = false;
    picker_.select_item(data.as_int());
  };
  set_drag_forwarding(std::move(forwarding));
}

void DropArea::drop_equip(std::int64_t item_id) { picker_.select_item(item_id); }

void DropArea::physics_process(double) {
  const Global* state = find_global(tree());
  // The flag is global, so the highlight appears for a drag that can_drop_data would refuse as
  // well.
  highlight_->visible = state && state->is_draging;
}

SelectItemForRune::SelectItemForRune() : ui::Window("SelectItemForRune", z_layer::kOverPanelTop, layout::kPanel) {
  engine::Panel& panel = *this->panel();
  captions.bind("RUNE_ITEM_TO_BE_USED", ui_build::add_label(panel, "Caption", layout::kCaption));
  auto* close_button = ui_build::add_button(panel, "Close", layout::kClose, "X");
  close_button->pressed.connect(this, [this] { close(); });
  auto* area = ui_build::add<DropArea>(panel, layout::kDropArea, *this);
  captions.bind("RUNE_DROP_HERE", ui_build::add_label(*area, "Caption", layout::kDropCaption))->horizontal_alignment =
      engine::HAlign::Center;
  scroll_ = ui_build::add<engine::ScrollContainer>(panel, layout::kList, "ScrollContainer");
}

// The list is built here and not in the constructor because type is set in between. Later changes
// to type or to the inventory do not update it.
void SelectItemForRune::ready() {
  Window::ready();
  ui::close_on_back(*this, [this] { close(); });
  auto* rows = ui_build::add<engine::VBoxContainer>(*scroll_, {0, 0, layout::kList.width, 0}, "List");
  rows->separation = layout::kTileGap;
  TileGrid grid(*rows, layout::kTilesPerRow, layout::kTileGap);
  for (const EquipmentRecord& offer : forge_offers(global(*tree()), type)) {
    auto tile = owned_item_tile(offer);
    // Marks the tile as part of rune creation before the grid takes ownership of it.
    tile->rune_creation = true;
    grid.add(std::move(tile));
  }
  // Closes the list with a separator, also when there were no offers.
  grid.end();
}

void SelectItemForRune::select_item(std::int64_t item_id) {
  // The window still exists between queue_free and its deletion. A second tap or drop in that time
  // is ignored, so the first choice stands.
  if (is_queued_for_deletion()) return;
  if (std::optional<std::int64_t>* slot = forge_slot(global(*tree()).runes_to_be_created, type)) *slot = item_id;
  close();
}

// Hides at once, because queue_free only schedules the deletion. Repeated calls do nothing, so the
// button, the back request and a selection may all end here.
void SelectItemForRune::close() {
  if (is_queued_for_deletion()) return;
  hide();
  queue_free();
}

}  // namespace game
