/*
 * Shows the collection figures as one large bar and seven smaller rows. The constructor builds
 * empty rows from kRows; ready() computes the figures once, then hands each row its share and
 * starts the bars filling. kRows ties a row's node name, caption and figure together, so both
 * steps loop over the same table.
 */
#include "game/creeps/overall_progress.h"

#include <array>

#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "game/creeps/back_request.h"
#include "game/creeps/screen_look.h"
#include "game/data/chromas_data.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {

constexpr ui::Box kPanel{28, 150, 520, 700};
constexpr double kRowHeight = 72, kRowsTop = 150;

// The rows: node name, title (its caption key) and figure.
struct Row {
  const char* name;
  const char* title;
  // A pointer to member, so that ready() can read each row's figure in a loop with
  // figures_.*row.figure.
  std::int64_t CollectionProgress::*figure;
};
constexpr std::array<Row, 7> kRows = {{
    {"Swords", "swords", &CollectionProgress::swords},
    {"Shields", "shields", &CollectionProgress::shields},
    {"Boots", "boots", &CollectionProgress::boots},
    {"Accessories", "accessories", &CollectionProgress::accessories},
    {"Cards", "cards", &CollectionProgress::cards},
    {"Colors", "colors", &CollectionProgress::colors},
    {"Bosses", "bosses", &CollectionProgress::bosses},
}};

// Runs the bar from 0 to `to`, whatever it showed before. Each call adds another Tween under the
// owner.
void fill_bar(engine::Node& owner, engine::ProgressBar* bar, double to, double seconds) {
  auto* tween = owner.add_child_new<engine::Tween>("Fill");
  // The setter goes through a NodeRef so that a bar which is gone before the tween ends is skipped
  // instead of written to.
  engine::NodeRef<engine::ProgressBar> target(bar);
  tween->tween_property(bar, [target](double value) {
    if (engine::ProgressBar* alive = target.get()) alive->value = value;
  }, 0, to, seconds);
}

const ChromaMap& colors_db(const engine::SceneTree& tree) { return chromas_data(tree).get_data(); }

}  // namespace

OverallProgressItem::OverallProgressItem() : engine::Control("OverallProgressItem") {
  custom_minimum_size = {kPanel.width - 40, kRowHeight - 8};
  mouse_filter = engine::MouseFilter::Pass;
  title_ = add_caption(*this, "Title", {0, 0, 300, 28}, 16);
  perc_label_ = add_caption(*this, "Perc", {380, 0, 100, 28}, 16, engine::HAlign::Right);
  progress_ = ui_build::add<engine::ProgressBar>(*this, {0, 32, kPanel.width - 40, 22}, "Progress");
}

void OverallProgressItem::ready() {
  // The title "swords" gives the caption key "OVERALL_SWORDS". It is read here because the title
  // is assigned only after construction.
  title_->text = ScreenText(tree()).tr(upper_case("OVERALL_" + title));
  progress_->value = static_cast<double>(perc);
}

// Takes perc as it stands, so the caller sets perc first. The text jumps to the final figure at
// once while the bar catches up over kFillSeconds.
void OverallProgressItem::update_properties() {
  perc_label_->text = std::to_string(perc) + "%";
  fill_bar(*this, progress_, static_cast<double>(perc), kFillSeconds);
}

OverallProgress::OverallProgress() : ui::Window("OverallProgress", z_layer::kWindow, kPanel) {
  auto* main = ui_build::add<engine::Control>(*panel(), {0, 0, kPanel.width, kRowsTop}, "Main");
  main->mouse_filter = engine::MouseFilter::Ignore;
  captions.bind("OVERALL_TITTLE", add_caption(*main, "OverAllTitle", {20, 16, 400, 36}, 24));
  perc_ = add_caption(*main, "Perc", {20, 60, kPanel.width - 40, 40}, 30, engine::HAlign::Center);
  bar_ = ui_build::add<engine::ProgressBar>(*main, {20, 108, kPanel.width - 40, 26}, "Bar");
  close_ = ui_build::add_button(*panel(), "Close", {440, 12, 64, 44}, "X");
  close_->pressed.connect(this, [this] { close(); });
  // The list is 700 - 150 - 16 = 534 high. Seven rows of 64 with six gaps of 8 need 496, so they
  // fit without scrolling; further rows would soon not.
  auto* list = ui_build::add<engine::VBoxContainer>(*panel(), {20, kRowsTop, kPanel.width - 40, kPanel.height - kRowsTop - 16}, "List");
  list->separation = 8;
  rows_ = list;
  for (const Row& row : kRows) {
    auto item = std::make_unique<OverallProgressItem>();
    // Name and title have to be set before the row is added: item() finds rows by this name, and
    // the row's ready() builds its caption from the title.
    item->set_name(row.name);
    item->title = row.title;
    list->add_child(std::move(item));
  }
}

// Null when no row has that name.
OverallProgressItem* OverallProgress::item(std::string_view name) const {
  return dynamic_cast<OverallProgressItem*>(rows_->get_node_or_null(name));
}

std::int64_t OverallProgress::get_progress_colors() const {
  // Computed afresh from the player state, so it can differ from figures_, which keeps the values
  // from when the window opened.
  return collection_progress(global(*tree()), colors_db(*tree())).colors;
}

void OverallProgress::ready() {
  Window::ready();
  figures_ = collection_progress(global(*tree()), colors_db(*tree()));
  perc_->text = std::to_string(figures_.overall) + "%";
  fill_bar(*this, bar_, static_cast<double>(figures_.overall), kFillSeconds);
  for (const Row& row : kRows) {
    // Used without a null check, since the constructor made a row for each name in this same
    // table.
    OverallProgressItem* shown = item(row.name);
    shown->perc = figures_.*row.figure;
    shown->update_properties();
  }
  ui::close_on_back(*this, [this] { close(); });
}

void OverallProgress::close() {
  // The button and the back request both end here; closing_ is the flag they share to close just
  // once.
  close_once(*this, closing_);
}

}  // namespace game
