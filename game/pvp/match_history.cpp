/*
 * Shows past matches in a window whose rows arrive one at a time on a timer. The window's ready()
 * copies the records and adds the first row; after that each timeout adds one more until the copy
 * is used up. A row gets its data through public fields before it joins the list, and its own
 * ready() turns them into labels, a boss figure and a single mark.
 */
#include "game/pvp/match_history.h"

#include <memory>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/pvp/match_result.h"
#include "game/pvp/pvp_layout.h"
#include "game/pvp/pvp_look.h"
#include "game/state/records.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace layout = pvp_layout;

namespace {

constexpr pvp::BossScales kRowScales{1, 2, 2.5};

struct Mark {
  std::string_view name;
  std::string_view key;
  engine::Color colour;
};
const Mark kMarks[] = {
    {"Win", "WIN", engine::Color::rgb8(90, 210, 110)},
    {"Lose", "LOSE", engine::Color::rgb8(230, 80, 70)},
    {"Draw", "DRAW", engine::Color::rgb8(220, 200, 90)},
};

}  // namespace

PVPMatchRowDetails::PVPMatchRowDetails() : engine::Control("PVPMatchRowDetails") {
  ui_build::place(*this, layout::kHistoryRow);
  custom_minimum_size = {layout::kHistoryRow.width, layout::kHistoryRow.height};
  mouse_filter = engine::MouseFilter::Ignore;
  ui_build::add_panel(*this, "Frame", layout::kHistoryRow)->mouse_filter = engine::MouseFilter::Ignore;
  boss_figure_ = pvp::add_boss_figure(*this, "Boss", layout::kRowBoss);
  name_label_ = ui_build::add_label(*this, "Name", layout::kRowName);
  name_label_->font_size = 22;
  date_label_ = ui_build::add_label(*this, "Date", layout::kRowDate);
  score_label_ = ui_build::add_label(*this, "Score", layout::kRowScore);
  score_label_->font_size = 22;
  score_label_->horizontal_alignment = engine::HAlign::Right;
  // All three marks are built in the same box, one over another; ready() removes the two that do
  // not apply.
  for (const Mark& mark : kMarks) {
    auto* label = captions_.bind(mark.key, ui_build::add_label(*this, std::string(mark.name), layout::kRowMark));
    label->horizontal_alignment = engine::HAlign::Right;
    label->font_color = mark.colour;
  }
  animation_ = pvp::add_fade(*this, {"start"});
}

// A draw outranks the victory flag, so with both set the mark is "Draw". The names must equal
// those in kMarks, because ready() compares against them.
std::string_view PVPMatchRowDetails::mark() const { return draw ? "Draw" : victory ? "Win" : "Lose"; }

void PVPMatchRowDetails::ready() {
  captions_.apply(tree());
  // Transparent before the animation starts, so the row does not flash at full strength first.
  modulate.a = 0;
  animation_->play("start");
  name_label_->text = name_;
  date_label_->text = timestamp;
  score_label_->text = score.text();
  pvp::show_boss(*boss_figure_, layout::kRowBoss, boss, kRowScales);
  for (const Mark& each : kMarks) {
    if (each.name != mark()) get_node(each.name)->queue_free();
  }
}

MatchHistory::MatchHistory() : ui::Window("MatchHistory", z_layer::kWindow, layout::kHistoryPanel) {
  auto* title = captions.bind("MATCH_HISTORY", ui_build::add_label(*panel(), "Title", layout::kHistoryTitle));
  title->font_size = 28;
  close_ = ui_build::add_button(*panel(), "Close", layout::kHistoryClose, "X");
  close_->pressed.connect(this, [this] {
    utils(*tree()).play_effect("Close Window");
    queue_free();
  });
  set_back_button(*close_);
  auto* scroll = ui_build::add<engine::ScrollContainer>(*panel(), layout::kHistoryList, "Scroll");
  list_ = scroll->add_child_new<engine::VBoxContainer>("List");
  list_->separation = 6;
  row_timer_ = add_child_new<engine::Timer>("RowTimer", layout::kHistoryRowSeconds);
  row_timer_->timeout.connect(this, [this] { add_next_row(); });
}

void MatchHistory::ready() {
  Window::ready();
  // A copy, so that a change to the live list while rows are still arriving cannot shift next_ or
  // leave it past the end. With no list set, the window simply stays empty.
  if (matches) shown_ = *matches;
  add_next_row();
}

// Adds the row at next_ or, past the last record, stops the timer. With three records, ready()
// adds row 0, two timeouts add rows 1 and 2, and the third finds next_ at 3 and stops. With none,
// the first call returns before the timer is ever started.
void MatchHistory::add_next_row() {
  if (next_ >= shown_.size()) {
    row_timer_->stop();
    return;
  }
  const MatchRecord& match = shown_[next_++];
  auto row = std::make_unique<PVPMatchRowDetails>();
  row->name_ = match.player_name;
  row->timestamp = pvp::history_date_text(match.timestamp);
  row->score = match.player_score;
  row->boss = match.player_boss;
  row->victory = match.victory;
  row->draw = match.draw;
  // Must come after the fields are set: joining the tree leads to the row's ready(), which reads
  // them once.
  list_->add_child(std::move(row));
  // Starts the timer after the first row; while it is running it is left alone, so its interval is
  // not restarted.
  if (row_timer_->is_stopped()) row_timer_->start();
}

}  // namespace game
