/*
 * Connects the rows' signals to the colour rules and passes the results on to the creep screen and
 * the cards. The constructor builds the frame; ready() adds the rows, since it needs both the tree
 * and `id`. Try and Buy change the creep's colour states first and redraw the rows after, because
 * each row reads those states while drawing. close() settles the selection and then blocks further
 * changes through `closing_`.
 */
#include "game/colour_picker/color_change_window.h"

#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/colour_picker/card_colours.h"
#include "game/colour_picker/color_item.h"
#include "game/colours/colour_picker_rules.h"
#include "game/data/chromas_data.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/back_request.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

// The picker sits under the creep screen's preview, which stays in sight for Try.
namespace layout {
constexpr double kListHeight = ui::kViewportHeight - 500;
// The 64 over the list's height is the 52 above it for the close button and 12 below. The panel
// therefore ends at 420 + (viewport - 500) + 64, which is 16 short of the viewport's bottom.
constexpr ui::Box kPanel{24, 420, 528, kListHeight + 64};
constexpr ui::Box kClose{468, 6, 52, 40};
constexpr ui::Box kList{16, 52, ColorItem::kWidth, kListHeight};
constexpr double kRowGap = 6;
}  // namespace layout

}  // namespace

ColorChangeWindow::ColorChangeWindow()
    : ui::Window("ColorChangeWindow", z_layer::kWindow, layout::kPanel, ui::Backdrop::None) {
  add_to_group("color_change_window");
  close_ = ui_build::add_button(*panel(), "Close", layout::kClose, "X");
  close_->pressed.connect(this, [this] { close(); });
  scroll_ = ui_build::add<engine::ScrollContainer>(*panel(), layout::kList, "ScrollContainer");
}

// Looked up anew on each call, not cached. Null without chroma data or when the player's state has
// no entry for the creep, so callers must check.
CreepChromaStates* ColorChangeWindow::states() const {
  ChromasData* chromas = find_chromas_data(tree());
  if (!chromas) return nullptr;
  auto found = chromas->get_data().find(id);
  return found == chromas->get_data().end() ? nullptr : &found->second;
}

// Null when the parent is not a creep screen; the window then works without a preview.
CreepInfoHost* ColorChangeWindow::creep_screen() const { return dynamic_cast<CreepInfoHost*>(parent()); }

void ColorChangeWindow::ready() {
  Window::ready();
  ui::close_on_back(*this, [this] { close(); });
  // Taken before any Try can change the selection, as close() falls back to it. It stays empty
  // when the creep shows no colour.
  if (const CreepChromaStates* creep = states()) shown_at_open_ = shown_color(*creep);
  auto* list = ui_build::add<engine::VBoxContainer>(*scroll_, {0, 0, layout::kList.width, 0}, "List");
  list->separation = layout::kRowGap;
  const ChromasData* chromas = find_chromas_data(tree());
  for (const ColourRow& colour : chromas ? colour_rows(*chromas, id) : std::vector<ColourRow>{}) {
    // The fields are filled in before add_child, because the row's ready() draws from them. The
    // list owns the row; `rows_` only points to it.
    auto row = std::make_unique<ColorItem>();
    row->id = colour.id;
    row->creep_id = id;
    row->is_selected = colour.selected;
    row->main = colour.main;
    row->second = colour.second;
    row->try_pressed.connect(this, [this](std::int64_t colour_id) { try_colour(colour_id); });
    row->buy_pressed.connect(this, [this](std::int64_t colour_id) { buy(colour_id); });
    rows_.push_back(list->add_child(std::move(row)));
  }
  list->add_child_new<engine::ColorRect>("Separator", engine::Color{0.6, 0.6, 0.7, 1})->custom_minimum_size = {1, 2};
}

void ColorChangeWindow::try_colour(std::int64_t colour_id) {
  CreepChromaStates* creep = states();
  if (closing_ || !creep || !creep->contains(colour_id)) return;
  // The qualified name picks the free function of the rules; the plain name would find this
  // method.
  game::try_colour(*creep, colour_id);
  for (ColorItem* row : rows_) {
    row->is_selected = row->id == colour_id;
    row->draw_row();
  }
  // The screen is told the colour directly, since a colour that is tried but not owned does not
  // count as shown in the states.
  if (CreepInfoHost* screen = creep_screen()) screen->change_color(colour_id);
}

void ColorChangeWindow::buy(std::int64_t colour_id) {
  CreepChromaStates* creep = states();
  // A refused purchase (too few gems, unknown or already owned colour) leaves the rows as they
  // are.
  if (closing_ || !creep || !buy_colour(global(*tree()), *creep, colour_id)) return;
  // All rows are redrawn, not just the bought one: the gems have dropped, so whether Buy can be
  // pressed is worked out again.
  for (ColorItem* row : rows_) {
    row->is_selected = row->id == colour_id;
    row->draw_row();
  }
}

void ColorChangeWindow::close() {
  if (closing_) return;
  closing_ = true;
  close_->disabled = true;
  for (ColorItem* row : rows_) row->lock();
  // Must come before the cards and the screen are refreshed, since they should show the settled
  // selection. Example: opened on owned colour 2, then 5 tried but not bought: 2 is selected
  // again. Had 5 been bought, it would stay.
  if (CreepChromaStates* creep = states()) keep_owned_selection(*creep, shown_at_open_);
  show_own_colours_on_cards(*tree());
  if (CreepInfoHost* screen = creep_screen()) screen->update_all_labels(id);
  queue_free();
}

}  // namespace game
