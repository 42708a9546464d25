/*
 * Builds and drives the commanders screen: a scrolling list with one row per commander, a strip of
 * coin counts, and a pop-up panel where coins of one rarity are rolled for a commander. The
 * constructor creates the controls and wires the buttons; ready() fills in what needs the scene
 * tree, such as captions, counts and rows. A press on Try goes through try_roll(), which hands the
 * global state to roll_commander_coins() and passes the result to the outcome panels, the list
 * rows and the floating number. process() polls the counts, re-arms the roll and switches the
 * scroll arrow.
 */
#include "game/creeps/avatars.h"

#include <algorithm>

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/avatar.h"
#include "game/creeps/back_request.h"
#include "game/creeps/effects.h"
#include "game/creeps/rarity_tint.h"
#include "game/creeps/screen_look.h"
#include "game/data/commander_rules.h"
#include "game/state/global.h"
#include "game/state/number_format.h"
#include "game/state/quests.h"
#include "game/state/resource_popups.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/shell_layout.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {

namespace {

// The order here is the column order: the same index picks a rarity's entry in columns_, its place
// in the strip and its button in the panel.
constexpr std::array<std::string_view, 4> kRarities = {"common", "uncommon", "rare", "legendary"};
constexpr double kTop = 70;
constexpr ui::Box kBackground{0, shell_layout::kTopBar.height, ui::kViewportWidth,
                               ui::kViewportHeight - shell_layout::kTopBar.height - shell_layout::kMenuStripRise};
constexpr double kListTop = 224, kListHeightLess = 420;
constexpr ui::Box kCoinPanel{38, 250, 500, 520};
constexpr double kColumnX = 16, kColumnStep = 120, kColumnY = 76;
constexpr ui::Box kColumn{0, 0, 108, 120};
// Below the columns, the chance dial (the glow with the chance over it) on the left and the roll
// button beside it, each clear of the other; the last roll's outcome under both.
constexpr engine::Vector2 kDialCentre{132, 292};
constexpr ui::Box kChance{kDialCentre.x - 100, kDialCentre.y - 24, 200, 48};
constexpr ui::Box kTry{292, kDialCentre.y - 28, 176, 56};
constexpr ui::Box kOutcome{16, 380, 468, 80};
constexpr ui::Box kClosePanel{180, 468, 140, 44};
constexpr double kOutcomeSeconds = 0.5;
constexpr engine::Color kSpentColour = engine::Color::rgb8(230, 50, 50);

engine::AnimationPlayer* add_pop(engine::Control& panel, const char* name) {
  auto* player = panel.add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation pop;
  pop.length = kOutcomeSeconds;
  pop.on_update = [&panel](double at) { panel.modulate.a = std::min(1.0, 0.3 + at / kOutcomeSeconds); };
  player->add_animation(name, std::move(pop));
  return player;
}

}  // namespace

Avatars::Avatars() : engine::Control("Avatars") {
  ui_build::fill(*this);
  z_index = z_layer::kWindow;
  // The root spans the screen, so it has to ignore the mouse or it would cover the top bar and the
  // bottom menu; the background takes the presses in between.
  mouse_filter = engine::MouseFilter::Ignore;
  // Between the top bar and the bottom menu, which stay in view and at hand.
  auto* background = ui_build::add<engine::ColorRect>(*this, kBackground, "Background", kScreenBackground);
  background->mouse_filter = engine::MouseFilter::Stop;
  captions_.bind("COMMANDER_TITLE", add_caption(*this, "Title", {0, kTop, ui::kViewportWidth, 36}, 26, engine::HAlign::Center));
  experience_rate_ = add_caption(*this, "ExperienceRate", {0, kTop + 36, ui::kViewportWidth, 26}, 16, engine::HAlign::Center);
  build_strip();
  open_ = captions_.bind("RUNE_CREATE", ui_build::add_button(*this, "Open", {20, 176, 220, 40}));
  open_->pressed.connect(this, [this] { open_coin_panel(); });
  auto* close_button = ui_build::add_button(*this, "Close", {456, 176, 100, 40}, "X");
  close_button->pressed.connect(this, [this] { close(); });

  scroll_ = add_child_new<engine::ScrollContainer>("Scroll");
  ui_build::place_from_bottom(*scroll_, 12, ui::kViewportHeight - kListTop, 552, ui::kViewportHeight - kListHeightLess);
  list_ = scroll_->add_child_new<engine::VBoxContainer>("List");
  list_->mouse_filter = engine::MouseFilter::Pass;
  // The list is the viewport height less 420 tall from y 224, so it ends 196 above the bottom
  // edge; this y puts the arrow 2 below that end.
  arrow_ = add_caption(*this, "Arrow", {262, kListTop + ui::kViewportHeight - kListHeightLess + 2, 52, 28}, 22,
                       engine::HAlign::Center);
  arrow_->text = "v";
  arrow_animation_ = add_pop(*arrow_, "default");
  build_coin_panel();
  // Started by try_roll() when the last coin is gone; the 1.5 seconds leave the final outcome on
  // view before the panel hides.
  hide_commander_ = add_child_new<engine::Timer>("HideCommander", kHideCommanderSeconds, true);
  hide_commander_->timeout.connect(this, [this] { coin_panel_->visible = false; });
}

// Fills only the strip member of each CoinColumn; build_coin_panel() fills the rest.
// show_coin_counts() writes to both labels without a null check, so both builders must run before
// ready().
void Avatars::build_strip() {
  auto* strip = ui_build::add<engine::Control>(*this, {40, 136, 520, 32}, "Coins");
  strip->mouse_filter = engine::MouseFilter::Ignore;
  for (std::size_t i = 0; i < kRarities.size(); ++i) {
    auto* entry = ui_build::add<engine::Control>(*strip, {130.0 * static_cast<double>(i), 0, 120, 32}, std::string(kRarities[i]));
    entry->mouse_filter = engine::MouseFilter::Ignore;
    ui_build::add<engine::TextureRect>(*entry, {0, 2, 28, 28}, "Coin", std::string(coin_picture(kRarities[i])))->mouse_filter =
        engine::MouseFilter::Ignore;
    columns_[i].strip = add_caption(*entry, "Count", {34, 0, 86, 32}, 16);
  }
}

void Avatars::build_coin_panel() {
  auto* panel = ui_build::add_panel(*this, "CoinPanel", kCoinPanel);
  coin_panel_ = panel;
  coin_panel_->z_index = z_layer::kOverPanel;
  coin_panel_->visible = false;
  auto* desc = captions_.bind("COIN_DROP", add_caption(*panel, "Desc", {16, 10, 468, 60}, 15));
  desc->autowrap = true;
  for (std::size_t i = 0; i < kRarities.size(); ++i) {
    std::string_view rarity = kRarities[i];
    CoinColumn& column = columns_[i];
    column.button = ui_build::add_button(*panel, std::string(rarity),
                                         {kColumnX + kColumnStep * static_cast<double>(i), kColumnY, kColumn.width, kColumn.height});
    column.button->add_to_group("select_coin");
    // The picture lies on top of the button, so it ignores the mouse to let presses reach the
    // button.
    ui_build::add<engine::TextureRect>(*column.button, {30, 8, 48, 48}, "Coin", std::string(coin_picture(rarity)))->mouse_filter =
        engine::MouseFilter::Ignore;
    column.count = add_caption(*column.button, "Count", {0, 60, kColumn.width, 26}, 16, engine::HAlign::Center);
    column.selected = captions_.bind("SELECTED", add_caption(*column.button, "Selected", {0, 88, kColumn.width, 26}, 13,
                                                             engine::HAlign::Center));
    column.selected->font_color = rarity_tint(rarity);
    // Capturing the string_view by value is enough, because it points at a string literal in
    // kRarities that outlives the button.
    column.button->pressed.connect(this, [this, rarity] { select_coin(rarity); });
  }
  chance_glow_ = panel->add_child_new<Effects>();
  chance_glow_->position = kDialCentre;
  chance_ = add_caption(*panel, "Chance", kChance, 28, engine::HAlign::Center);
  try_ = captions_.bind("TRY", ui_build::add_button(*panel, "Try", kTry));
  try_->pressed.connect(this, [this] { try_roll(); });

  auto* success = ui_build::add<engine::Control>(*panel, kOutcome, "Success");
  success_ = success;
  success_->visible = false;
  success_background_ = ui_build::add<engine::ColorRect>(*success, {0, 0, kOutcome.width, kOutcome.height}, "Background");
  success_background_->mouse_filter = engine::MouseFilter::Ignore;
  success_picture_ = ui_build::add<engine::TextureRect>(*success, {10, 4, 72, 72}, "Commander");
  success_picture_->mouse_filter = engine::MouseFilter::Ignore;
  bonus_level_ = add_caption(*success, "BonusLevel", {110, 16, 200, 48}, 26);
  bonus_level_->text = "+5 Lv.";
  success_animation_ = add_pop(*success, "success");
  auto* fail = ui_build::add<engine::Control>(*panel, kOutcome, "Fail");
  fail_ = fail;
  fail_->visible = false;
  auto* cross = add_caption(*fail, "Cross", {0, 0, kOutcome.width, kOutcome.height}, 40, engine::HAlign::Center);
  cross->text = "X";
  cross->font_color = kSpentColour;
  fail_animation_ = add_pop(*fail, "fail");
  auto* close_panel = ui_build::add_button(*panel, "Close", kClosePanel, "X");
  close_panel->pressed.connect(this, [this] {
    play("Close Window");
    coin_panel_->visible = false;
  });
}

engine::Button* Avatars::coin_button(std::string_view rarity) const {
  for (std::size_t i = 0; i < kRarities.size(); ++i)
    if (kRarities[i] == rarity) return columns_[i].button;
  return nullptr;
}

engine::Label* Avatars::strip_count(std::string_view rarity) const {
  for (std::size_t i = 0; i < kRarities.size(); ++i)
    if (kRarities[i] == rarity) return columns_[i].strip;
  return nullptr;
}

// A rarity with no entry in avatar_coins counts as zero. The tree is dereferenced, so this must
// not run before the screen is in the tree.
std::int64_t Avatars::coins(std::string_view rarity) const {
  const std::int64_t* count = global(*tree()).avatar_coins.find(rarity);
  return count ? *count : 0;
}

bool Avatars::any_coins() const {
  return std::any_of(kRarities.begin(), kRarities.end(), [this](std::string_view r) { return coins(r) > 0; });
}

void Avatars::play(std::string_view effect) const {
  if (const Utils* helpers = find_utils(tree())) helpers->play_effect(effect);
}

void Avatars::ready() {
  tree()->set_time_scale(1);
  captions_.apply(tree());
  show_coin_counts();
  experience_rate_->text = format_number(commander_experience_per_tick(global(*tree()).currentLevel)) + " XP / Min";
  build_rows();
  // Uses mark_selected() rather than select_coin(), which would refuse a rarity without coins and
  // leave no column marked and no chance shown.
  mark_selected("common");
  ui::close_on_back(*this, [this] { close(); });
}

void Avatars::build_rows() {
  for (const CommanderRecord& commander : global(*tree()).Avatars) {
    auto row = std::make_unique<Avatar>();
    row->pic = commander.texture;
    row->id = commander.id;
    row->pic_border = commander.type;
    row->level = decrypt(commander.level);
    // The id doubles as the node name, since process() finds the last row by looking up
    // kLastNodeId as text, here "30".
    row->set_name(std::to_string(commander.id));
    row->add_to_group("avatars");
    list_->add_child(std::move(row));
    list_->add_child_new<engine::ColorRect>("Separator", engine::Color::rgb8(70, 70, 90))->custom_minimum_size = {552, 2};
  }
  list_->add_child_new<engine::ColorRect>("Separator", engine::Color::rgb8(70, 70, 90))->custom_minimum_size = {552, 2};
}

void Avatars::show_coin_counts() {
  for (std::size_t i = 0; i < kRarities.size(); ++i) {
    const std::string count = "x" + std::to_string(coins(kRarities[i]));
    columns_[i].count->text = count;
    columns_[i].strip->text = count;
  }
}

void Avatars::show_chance() {
  // Works from the coins held now, so it has to be called again after a roll or a change of
  // selection; process() does not do it.
  success_chance_ = drop_chance(coins(coin_selected_), coin_selected_);
  chance_->text = success_chance_.text() + "%";
}

// One Selected label shows when the rarity is in kRarities. coin_selected_ must be set before
// show_chance(), which reads it.
void Avatars::mark_selected(std::string_view rarity) {
  for (std::size_t i = 0; i < kRarities.size(); ++i) columns_[i].selected->visible = kRarities[i] == rarity;
  chance_glow_->rarity = std::string(rarity);
  coin_selected_ = std::string(rarity);
  show_chance();
}

void Avatars::select_coin(std::string_view rarity) {
  if (coins(rarity) <= 0) return;
  mark_selected(rarity);
}

void Avatars::open_coin_panel() {
  play("WindowOpen");
  coin_panel_->visible = true;
}

void Avatars::close() {
  play("Close Window");
  visible = false;
}

void Avatars::update_avatar_in_list(std::int64_t id, bool) {
  // Goes through the whole group and does not stop at a match, so each row with this id is
  // refreshed; members of the group that are not an Avatar are skipped.
  for (engine::Node* node : tree()->nodes_in_group("avatars")) {
    auto* row = dynamic_cast<Avatar*>(node);
    if (!row || row->id != id) continue;
    row->set_avaliable();
    row->update_level();
  }
}

void Avatars::try_roll() {
  // process() clears the flag, so two presses within a frame roll once. The coin check repeats
  // what the disabled button shows, since try_roll() can also be called directly.
  if (rolled_this_frame_ || coins(coin_selected_) <= 0) return;
  rolled_this_frame_ = true;
  // Saves the state before the roll; the save at the end records the outcome, and is not reached
  // when nothing was rolled.
  utils(*tree()).save();
  const std::size_t column =
      static_cast<std::size_t>(std::find(kRarities.begin(), kRarities.end(), coin_selected_) - kRarities.begin());
  CoinRoll roll = roll_commander_coins(global(*tree()), find_quests(tree()), coin_selected_);
  if (!roll.rolled) return;
  show_roll(roll);
  float_spent(column, roll.spent);
  show_coin_counts();
  show_chance();
  if (!any_coins()) hide_commander_->start();
  utils(*tree()).save();
}

void Avatars::show_roll(const CoinRoll& roll) {
  // Both outcomes share one rectangle, so the last one is cleared before a new one shows.
  success_->visible = false;
  fail_->visible = false;
  if (!roll.won) {
    fail_->visible = true;
    fail_animation_->play("fail");
    play("RuneFail");
    return;
  }
  play("LegendaryDrop");
  engine::Color tint = rarity_tint(coin_selected_);
  success_background_->color = {tint.r, tint.g, tint.b, 0.6};
  success_animation_->stop();
  bonus_level_->visible = false;
  // A win without a commander ends here, after the sound, with both outcome panels hidden.
  if (!roll.commander) return;
  bonus_level_->visible = roll.bonus_levels;
  success_->visible = true;
  success_animation_->play("success");
  success_picture_->texture = roll.commander->texture;
  update_avatar_in_list(roll.commander->id, !roll.bonus_levels);
}

void Avatars::float_spent(std::size_t column, std::int64_t spent) {
  auto text = std::make_unique<FloatingText>();
  text->color = kSpentColour;
  text->set_text(std::to_string(spent));
  // Starts over the middle of the paid column: for "rare", index 2, x = 16 + 120 * 2 + 54 = 310
  // and y = 76 + 30 = 106, in the panel's coordinates.
  text->position_ = {kColumnX + kColumnStep * static_cast<double>(column) + kColumn.width / 2, kColumnY + 30};
  coin_panel_->add_child(std::move(text));
}

void Avatars::process(double) {
  rolled_this_frame_ = false;
  show_coin_counts();
  open_->disabled = !any_coins();
  try_->disabled = coins(coin_selected_) <= 0;
  const auto* last = dynamic_cast<engine::Control*>(list_->get_node_or_null(std::to_string(kLastNodeId)));
  const engine::Control* area = last ? dynamic_cast<const Avatar*>(last)->area() : nullptr;
  const bool in_view = area && area->global_rect().intersects(scroll_->global_rect());
  // Acts only on a change, so the pop plays once when the last row leaves the view instead of
  // restarting each frame. The flag starts false: until the row first comes into view, the arrow
  // stays as the constructor left it.
  if (in_view == last_row_in_view_) return;
  last_row_in_view_ = in_view;
  arrow_->visible = !in_view;
  if (!in_view) arrow_animation_->play("default");
}

}  // namespace game
