/*
 * Builds the whole quests screen in the constructor, then fills in texts and daily rows in
 * `ready()`, when the tree and its stores can be reached. Both lists exist from the start and
 * occupy the same area, so switching only changes what is visible. The bonus popup is also built
 * once and stays hidden until every daily quest is claimed, which is checked on opening and again
 * by a daily row after each claim. Rows find this screen through its group.
 */
#include "game/rewards/quests_window.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/effects.h"
#include "game/rewards/quest_row.h"
#include "game/rewards/rarity_glow.h"
#include "game/state/global.h"
#include "game/state/quests.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_host.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

namespace layout {
constexpr ui::Box kTitle{0, 72, ui::kViewportWidth, 40};
constexpr ui::Box kDailyHeader{0, 112, ui::kViewportWidth, 30};
constexpr ui::Box kResetCaption{0, 142, ui::kViewportWidth, 24};
constexpr ui::Box kLeft{24, 172, 160, 40};
constexpr ui::Box kRight{392, 172, 160, 40};
constexpr ui::Box kClose{516, 72, 48, 40};
// Rows are 88 high with a step of 92, leaving a gap of 4. The seventh row starts at 222 + 6 x 92 =
// 774 and ends at 862.
constexpr double kRowsTop = 222, kRowStep = 92, kRowLeft = 24;
constexpr ui::Box kPopupPanel{88, 340, 400, 320};
constexpr ui::Box kPopupIcon{160, 20, 80, 80};
constexpr ui::Box kPopupDescription{20, 110, 360, 90};
// Both buttons are placed inside the popup panel, 400 wide: Use spans 40 to 190 and Close 210 to
// 360, which leaves equal margins of 40.
constexpr ui::Box kUse{40, 230, 150, 56};
constexpr ui::Box kPopupClose{210, 230, 150, 56};
}  // namespace layout

constexpr std::string_view kFastForwardGlow = "rare";

// A list covers the whole viewport, so it must ignore the mouse or it would take presses meant for
// controls beneath it. Hiding it hides all its rows at once.
engine::Control* add_list(engine::Control& screen, std::string name) {
  auto* list = ui_build::add<engine::Control>(screen, {0, 0, ui::kViewportWidth, ui::kViewportHeight}, std::move(name));
  list->mouse_filter = engine::MouseFilter::Ignore;
  return list;
}

// The index starts at 0: row 2 has its top at 222 + 2 x 92 = 406.
ui::Box row_box(std::size_t index) {
  return {layout::kRowLeft, layout::kRowsTop + layout::kRowStep * static_cast<double>(index), QuestRow::kWidth, QuestRow::kHeight};
}

}  // namespace

FastForward::FastForward() : ui::Window("FastForward", z_layer::kOverPanel, layout::kPopupPanel) {
  engine::Panel& panel = *this->panel();
  auto* icon = ui_build::add<engine::TextureRect>(panel, layout::kPopupIcon, "FastForwardSprite", "Sprites/UI/Misc/fast_forward.png");
  icon->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  // Needs the icon already placed in the panel, as the glow takes its centre and child position
  // from it.
  add_rarity_glow(panel, kFastForwardGlow, *icon);
  auto* description = captions.bind("FAST_FORWARD", ui_build::add_centred_label(panel, "Description", layout::kPopupDescription, {.font_size = 18, .middle = true}));
  description->autowrap = true;
  use_ = captions.bind("USE", ui_build::add_button(panel, "Use", layout::kUse));
  use_->pressed.connect(this, [this] { on_use(); });
  close_ = ui_build::add_button(panel, "Close", layout::kPopupClose, "X");
  // Closing only hides the popup. The bonus stays untaken, so the screen can offer it again.
  close_->pressed.connect(this, [this] { visible = false; });
}

void FastForward::on_use() {
  if (!visible) return;
  // Hidden at once: a second press in the same frame finds the popup gone and the bonus taken.
  visible = false;
  // The sound plays only if the bonus was really paid.
  if (take_fast_forward_bonus(global(*tree()))) utils(*tree()).play_effect("LegendaryDrop");
}

QuestsWindow::QuestsWindow() : engine::Control("Quests") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  // `QuestRow::on_claim` looks the screen up by this group name.
  add_to_group("Quests");
  auto* backdrop = add_child_new<engine::ColorRect>("Background", engine::Color::rgb8(30, 34, 48));
  ui_build::fill(*backdrop);
  backdrop->mouse_filter = engine::MouseFilter::Ignore;
  title_ = ui_build::add_centred_label(*this, "Title", layout::kTitle, {.font_size = 30, .middle = true});
  daily_header_ = ui_build::add_centred_label(*this, "DailyHeader", layout::kDailyHeader, {.font_size = 20, .middle = true});
  reset_caption_ = ui_build::add_centred_label(*this, "ResetTime", layout::kResetCaption, {.font_size = 14, .middle = true});
  // Shares the daily title's box, so only one of the two may be visible at a time.
  progressive_title_ = ui_build::add_centred_label(*this, "ProgressiveTitle", layout::kTitle, {.font_size = 30, .middle = true});
  progressive_title_->visible = false;
  daily_list_ = add_list(*this, "Daily");
  progressive_list_ = add_list(*this, "Progressive");
  progressive_list_->visible = false;
  for (std::size_t i = 0; i < daily_rows_.size(); ++i) {
    daily_rows_[i] = ui_build::add<QuestRow>(*daily_list_, row_box(i));
    daily_rows_[i]->set_name("QuestRow" + std::to_string(i + 1));
  }
  for (std::size_t i = 0; i < progressive_rows_.size(); ++i) {
    // The row is made by hand because its settings must be in place before it enters the tree: its
    // `ready()` reloads from them.
    auto row = std::make_unique<QuestRowProgressive>();
    row->settings = progressive_quest_rows()[i];
    row->set_name("QuestRowProgressive" + std::to_string(i + 1));
    ui_build::place(*row, row_box(i));
    progressive_rows_[i] = progressive_list_->add_child(std::move(row));
  }
  left_ = ui_build::add_button(*this, "Left", layout::kLeft);
  right_ = ui_build::add_button(*this, "Right", layout::kRight);
  // The daily list is shown first, so the arrow leading to it starts disabled.
  left_->disabled = true;
  // Both arrows run the same toggle. The direction comes from the visible list, and disabling one
  // arrow keeps each pointing to its own list.
  for (engine::Button* arrow : {left_, right_}) arrow->pressed.connect(this, [this] { switch_lists(); });
  ui_build::add_button(*this, "Close", layout::kClose, "X")->pressed.connect(this, [this] { close(); });
  loading_ = add_child_new<engine::ColorRect>("Loading", engine::Color{0, 0, 0, 0.7});
  ui_build::fill(*loading_);
  loading_label_ = ui_build::add_centred_label(*loading_, "Label", {0, 480, ui::kViewportWidth, 60}, {.font_size = 26, .middle = true});
  // Added last, so the popup comes after the lists and the loading cover among the children.
  fast_forward_ = add_child_new<FastForward>();
  fast_forward_->visible = false;
}

// Freed by itself the screen would leave an empty page under a menu that still marks it open; the
// mode hub takes its place instead, as after any other screen.
void QuestsWindow::close() {
  // A second press after the screen was queued for deletion would otherwise replay the sound and
  // ask for the menu again.
  if (is_queued_for_deletion()) return;
  utils(*tree()).play_effect("Close Window");
  if (ui::ScreenHost* shell = ui::screen_host(*tree()))
    shell->main_menu();
  else
    queue_free();
}

void QuestsWindow::ready() {
  engine::SceneTree& scene_tree = *tree();
  // Puts game time back to normal speed, whatever it was on the screen before.
  scene_tree.set_time_scale(1);
  const ScreenText text(&scene_tree);
  loading_->visible = true;
  loading_label_->text = text.tr("DEFAULT_LOADING");
  utils(scene_tree).play_effect("WindowOpen");
  title_->text = text.tr("BOTTOM_MENU_QUESTS");
  daily_header_->text = text.tr("DEFAULT_DAILY");
  reset_caption_->text = text.tr("RESET_TIME");
  progressive_title_->text = text.tr("QUEST_TITLE");
  left_->text = text.tr("QUEST_TITLE_DAILY");
  right_->text = text.tr("QUEST_TITLE");
  const Quests& store = quests(scene_tree);
  for (std::size_t i = 0; i < daily_rows_.size(); ++i) {
    const DailyQuestRow& row = daily_quest_rows()[i];
    const DailyQuest* quest = store.daily.quests.find(row.quest);
    // Each row gets a reference into the static table, not a local copy, because it keeps the
    // address. A quest absent from the store is described with a goal of 0.
    daily_rows_[i]->set_up(row, text.tr_format(row.description_key, {std::to_string(quest ? quest->goal : 0)}));
  }
  loading_->visible = false;
  // Covers a screen opened after the last claim was made, when no row will trigger the offer.
  if (check_all_quests()) add_fast_forward();
}

bool QuestsWindow::check_all_quests() const { return all_daily_quests_claimed(quests(*tree())); }

// Only ever shows the popup; hiding it is left to the popup's own buttons.
void QuestsWindow::add_fast_forward() {
  if (!global(*tree()).fast_forward.daily_claimed) fast_forward_->visible = true;
}

void QuestsWindow::switch_lists() {
  utils(*tree()).play_effect("Rune Click");
  // Read before any visibility changes, since the lines below overwrite the very state it comes
  // from.
  const bool to_progressive = daily_list_->visible;
  progressive_list_->visible = progressive_title_->visible = to_progressive;
  daily_list_->visible = daily_header_->visible = title_->visible = !to_progressive;
  right_->disabled = to_progressive;
  left_->disabled = !to_progressive;
}

}  // namespace game
