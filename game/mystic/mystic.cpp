/*
 * Runs one mystic battle from the first boss to the end panel. Cards spend rarity coins and push
 * creep ids onto a queue, and the send timer takes one id per tick and puts a `Unit` on a random
 * road. `show_power_up` pays coins and offers upgrades; `increment_power_up` applies the chosen
 * one and brings the next boss. The upgrade levels in `mystic_powerup` feed the payout, the copies
 * per pick and the send interval, so these are worked out again when needed. `process` refreshes
 * the figures and opens the end panel once nothing is left to send or spend.
 */
#include "game/mystic/mystic.h"

#include <memory>

#include "engine/2d/node2d.h"
#include "engine/2d/path2d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/unit.h"
#include "game/mystic/card_to_be_selected.h"
#include "game/mystic/mystic_boss.h"
#include "game/mystic/mystic_layout.h"
#include "game/mystic/mystic_power_up.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/back_request.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"

namespace game {
namespace {

namespace layout = mystic_layout;

const engine::Color kGroundColour = engine::Color::rgb8(38, 30, 58);
const engine::Color kRoadColour = engine::Color::rgb8(92, 78, 120);

std::string count_text(std::int64_t count) { return "x" + std::to_string(count); }

// A road under a path, one strip per straight piece.
void draw_road(engine::Node& parent, const layout::Road& points) {
  // Each strip reaches half a road width past both ends of its piece, so neighbouring strips
  // overlap and fill the corner. With a half width of 20, the piece from (100, 50) to (100, 250)
  // gives x 80, y 30, width 40 and height 240. A slanted piece would become its whole bounding
  // rectangle, so the roads need level or upright pieces.
  constexpr double half = layout::kRoadWidth / 2;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const engine::Vector2 a = points[i - 1], b = points[i];
    const double x = std::min(a.x, b.x) - half, y = std::min(a.y, b.y) - half;
    auto* strip = parent.add_child_new<engine::ColorRect>("Road", kRoadColour);
    strip->mouse_filter = engine::MouseFilter::Ignore;
    ui_build::place(*strip, {x, y, std::max(a.x, b.x) + half - x, std::max(a.y, b.y) + half - y});
  }
}

// A coin picture with its count beside it; gives the count.
engine::Label* add_count(engine::Node& parent, std::string name, const ui::Box& box, std::string_view picture) {
  // The icon is centred on the height of the box, and the label takes the width left after the
  // icon and a gap of 4.
  auto* icon = ui_build::add<engine::TextureRect>(parent, {box.x, box.y + (box.height - layout::kCoinIcon) / 2,
                                                          layout::kCoinIcon, layout::kCoinIcon},
                                                  name + "Icon", std::string(picture));
  icon->stretch = engine::TextureRect::Stretch::KeepAspectCentered;
  auto* count = ui_build::add_label(parent, std::move(name),
                                    {box.x + layout::kCoinIcon + 4, box.y, box.width - layout::kCoinIcon - 4, box.height});
  count->vertical_alignment = engine::VAlign::Center;
  count->font_size = 22;
  return count;
}

}  // namespace

// The build order is also the drawing order among children of equal z: field and boss first, then
// coin panel and cards. The global state is left to `ready`, because it is reached through the
// tree.
Mystic::Mystic() : engine::Control("Mystic") {
  add_to_group("Mystic");
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  build_field();
  build_coin_panel();
  for (std::size_t i = 0; i < cards_.size(); ++i)
    cards_[i] = ui_build::add<CardToBeSelected>(*this, layout::kCards[i], "Offer" + std::to_string(i));
  build_power_up_panel();
  build_end_panel();
  // The timer repeats and sends at most one creep per tick, however long the queue is.
  send_timer_ = add_child_new<engine::Timer>("SendTimer", default_time, false, true);
  send_timer_->timeout.connect(this, [this] { send_next(); });
}

void Mystic::build_field() {
  auto* ground = ui_build::add<engine::ColorRect>(*this, layout::kGround, "Ground", kGroundColour);
  ground->mouse_filter = engine::MouseFilter::Stop;
  int index = 0;
  for (const layout::Road& points : layout::kRoads) {
    draw_road(*this, points);
    // `send_next` finds the roads through this group, so a path outside it would be drawn but
    // never used.
    auto* path = add_child_new<engine::Path2D>("Path" + std::to_string(index++),
                                               std::vector<engine::Vector2>(points.begin(), points.end()));
    path->add_to_group("path_mystic");
  }
  add_child_new<engine::Node2D>("DeadBodiesNode")->add_to_group("dead_bodies_node");
  // The first boss stands on the field from the start; later ones come from `spwan_new_boss` and
  // take its place in the drawing order, under the panels.
  boss_index_ = static_cast<int>(child_count());
  // `child_count()` was read before this add, so it equals the index the boss gets.
  add_child_new<MysticBoss>()->position = layout::kBoss;
}

void Mystic::build_coin_panel() {
  auto* panel = ui_build::add_panel(*this, "CoinPanel", layout::kCoinPanel);
  // Rarities, boxes, pictures and labels are matched by index, so their orders must agree.
  for (std::size_t i = 0; i < coin_labels_.size(); ++i)
    coin_labels_[i] = add_count(*panel, std::string(mystic::kRarities[i]), layout::kCoins[i], layout::kCoinPictures[i]);
  wave_label_ = add_count(*panel, "Wave", layout::kWave, "Sprites/Mystic/WaveCreeps.png");
  interval_label_ = ui_build::add_label(*panel, "Interval", layout::kInterval);
  interval_label_->vertical_alignment = engine::VAlign::Center;
  interval_label_->font_size = 22;
  send_bar_ = ui_build::add<engine::ProgressBar>(*panel, layout::kSendBar, "SendBar");
}

void Mystic::build_power_up_panel() {
  power_up_panel_ = ui_build::add_panel(*this, "PowerUpPanel", layout::kPowerUpPanel);
  power_up_panel_->z_index = z_layer::kPrize;
  power_up_panel_->visible = false;
  // The choice is made while the tree is paused.
  power_up_panel_->set_process_mode(engine::ProcessMode::Always);
  // `bind` ties the label to its text key; `ready` applies the captions once there is a tree.
  auto* title = captions_.bind("MYSTIC_POWER_UP_TITLE", ui_build::add_label(*power_up_panel_, "Title", layout::kPowerUpTitle));
  title->horizontal_alignment = engine::HAlign::Center;
  title->font_size = 26;
  for (std::size_t i = 0; i < received_labels_.size(); ++i)
    received_labels_[i] = add_count(*power_up_panel_, "Received" + std::to_string(i), layout::kReceived[i], layout::kCoinPictures[i]);
  choice_list_ = ui_build::add<engine::Control>(*power_up_panel_, layout::kChoices, "List");
  choice_list_->mouse_filter = engine::MouseFilter::Ignore;
}

void Mystic::build_end_panel() {
  end_panel_ = ui_build::add_panel(*this, "EndPanel", layout::kEndPanel);
  end_panel_->z_index = z_layer::kPrize;
  end_panel_->visible = false;
  auto* title = captions_.bind("MYSTIC_END_TITLE", ui_build::add_label(*end_panel_, "Title", layout::kEndTitle));
  title->horizontal_alignment = engine::HAlign::Center;
  title->font_size = 30;
  end_level_ = ui_build::add_label(*end_panel_, "Level", layout::kEndLevel);
  end_level_->horizontal_alignment = engine::HAlign::Center;
  end_level_->font_size = 22;
  end_note_ = captions_.bind("MYSTIC_END_COINS_LEFT",
                             ui_build::add_centred_label(*end_panel_, "Note", layout::kEndNote, {.wrap = true}));
  end_note_->visible = false;
  end_close_ = captions_.bind("CLOSE", ui_build::add_button(*end_panel_, "Close", layout::kEndClose));
  end_close_->pressed.connect(this, [this] { leave(); });
}

void Mystic::ready() {
  set_new_time_for_creep_send();
  Global& g = global(*tree());
  g.game_state = std::string(Constants::MYSTIC);
  // The owned creeps are listed once here, and both the offers and the count of spendable coins
  // rest on this list.
  owned_creeps = mystic::owned_offers(g.Units);
  captions_.apply(tree());
  update_rarity_coins();
  ui::press_on_back(*end_panel_, *end_close_);  // the run-over panel's way out, while it shows on top
}

void Mystic::exit_tree() {
  // Leaving during a power-up choice must not leave the whole game paused behind.
  if (choice_open() && tree()) tree()->set_paused(false);
}

// Counts the coins that can still buy an owned creep, unlike `total_coins` in `show_end`. Zero
// here can therefore go with coins still shown on the panel.
std::int64_t Mystic::check_all_coins() const { return mystic::spendable_coins(rarity_coins, owned_creeps); }

bool Mystic::spent_coins(std::string_view rarity) { return mystic::spend_coin(rarity_coins, rarity); }

// One coin can queue several creeps: if `copies_per_pick` gives 2, the id is pushed twice and the
// wave count rises by 2. Id 0 is the "nothing" offer and is never queued.
void Mystic::add_to_creeps_send(std::int64_t id, std::string_view rarity) {
  if (id == 0) return;
  const std::int64_t copies = mystic::copies_per_pick(mystic_powerup, rarity);
  for (std::int64_t i = 0; i < copies; ++i) creeps_to_be_send.push_back(id);
}

void Mystic::update_rarity_coins() {
  for (std::size_t i = 0; i < coin_labels_.size(); ++i) {
    const auto found = rarity_coins.find(mystic::kRarities[i]);
    coin_labels_[i]->text = count_text(found == rarity_coins.end() ? 0 : found->second);
  }
  wave_label_->text = count_text(static_cast<std::int64_t>(creeps_to_be_send.size()));
}

// Keeps `default_time` and the timer's wait time equal; `process` divides by `default_time` to
// fill the send bar. Called at the start and after each power-up, since the interval depends on
// the upgrade levels.
void Mystic::set_new_time_for_creep_send() {
  default_time = mystic::send_interval(mystic_powerup);
  send_timer_->set_wait_time(default_time);
}

void Mystic::send_next() {
  if (creeps_to_be_send.empty()) return;
  Global& g = global(*tree());
  const std::int64_t id = creeps_to_be_send.front();
  // The id leaves the queue before it is looked up, so one without a record is dropped and cannot
  // block those behind it.
  creeps_to_be_send.pop_front();
  const CreepRecord* record = g.Units.find(id);
  const std::vector<engine::Node*> paths = tree()->nodes_in_group("path_mystic");
  engine::Node* const* road = g.get_random(paths);
  if (!record || !road) return;
  // The upgrades, the record and the id are set before the unit joins the road, so they are in
  // place when it enters the tree.
  auto creep = std::make_unique<Unit>();
  creep->mystic_powerup = mystic_powerup;
  creep->unit_params = *record;
  creep->id = id;
  (*road)->add_child(std::move(creep));
}

void Mystic::show_power_up() {
  // A second call while a choice is open would pay the coins again and add a second set of
  // buttons.
  if (choice_open()) return;
  power_up_panel_->visible = true;
  // The payout uses the upgrade levels as they stand before this choice; the level picked now
  // counts from the next payout on.
  set_coins();
  Global& g = global(*tree());
  const auto keys = mystic::offered_power_ups([&g](std::size_t left) {
    return static_cast<std::size_t>(g.random(0, static_cast<std::int64_t>(left)));
  });
  // Remembers the offer, because `increment_power_up` accepts nothing outside this list.
  offered_.assign(keys.begin(), keys.end());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const mystic::PowerUpRow& row = mystic::power_up_row(keys[i]);
    auto button = std::make_unique<MysticPowerUp>();
    button->type = keys[i];
    button->rarity = std::string(row.rarity);
    button->icon = std::string(row.icon);
    button->description = std::string(row.description);
    // The lookup is used without a check, so `mystic_powerup` must hold an entry for every key
    // that can be offered.
    button->level = mystic_powerup.find(keys[i])->second.level;
    button->user_percent = row.user_percent;
    button->coef = row.coef;
    const ui::Box& box = layout::kChoice;
    // Buttons are stacked with a gap of 10: at a height of 90 the third one (i = 2) sits 200 below
    // the first.
    ui_build::place(*button, {box.x, box.y + static_cast<double>(i) * (box.height + 10), box.width, box.height});
    choice_list_->add_child(std::move(button));
  }
}

void Mystic::set_coins() {
  // The payout must have an entry for each rarity, even a zero one: `at` below throws on a missing
  // key.
  const mystic::RarityCoins paid = mystic::kill_payout(mystic_powerup);
  mystic::add_coins(rarity_coins, paid);
  for (std::size_t i = 0; i < received_labels_.size(); ++i)
    received_labels_[i]->text = count_text(paid.at(std::string(mystic::kRarities[i])));
}

// Returns false and changes nothing for a key that is not on offer or has no entry.
bool Mystic::increment_power_up(std::string_view power_up) {
  if (std::find(offered_.begin(), offered_.end(), power_up) == offered_.end()) return false;
  auto found = mystic_powerup.find(power_up);
  if (found == mystic_powerup.end()) return false;
  // Emptying the offer first makes a second press on any of the buttons fail, as they stay in the
  // list until their deletion is carried out.
  offered_.clear();
  found->second.level += 1;
  for (engine::Node* button : choice_list_->children()) button->queue_free();
  power_up_panel_->visible = false;
  spwan_new_boss();
  return true;
}

// The level goes up before the boss is made and is set on it before it joins the tree. The new
// boss is then moved from the end of the children to the first boss's place.
void Mystic::spwan_new_boss() {
  current_boss_level += 1;
  auto boss = std::make_unique<MysticBoss>();
  boss->level = current_boss_level;
  boss->position = layout::kBoss;
  move_child(add_child(std::move(boss)), boss_index_);
  // The upgrade just taken may have changed the send interval.
  set_new_time_for_creep_send();
  update_rarity_coins();
}

MysticBoss* Mystic::boss() const { return tree() ? tree()->first_in_group<MysticBoss>("mystic_boss") : nullptr; }

// Leaves out buttons already queued for deletion, so after a pick the list is empty at once.
std::vector<MysticPowerUp*> Mystic::choices() const {
  std::vector<MysticPowerUp*> out;
  for (engine::Node* node : choice_list_->children())
    if (auto* button = dynamic_cast<MysticPowerUp*>(node); button && !button->is_queued_for_deletion()) out.push_back(button);
  return out;
}

bool Mystic::ended() const { return end_panel_->visible; }

// The run is over when the boss still stands and nothing can reach it any more: empty queue, no
// spendable coin, no open choice and no creep on the field. `boss()` gives null without a tree, so
// testing `standing` first also guards the `tree()` call at the end.
bool Mystic::end_reached() const {
  const MysticBoss* standing = boss();
  return creeps_to_be_send.empty() && check_all_coins() == 0 && !choice_open() && standing &&
         standing->health > 0 && tree()->nodes_in_group("Creeps").empty();
}

void Mystic::process(double) {
  update_rarity_coins();
  interval_label_->text = mystic::two_decimals(default_time);
  send_bar_->visible = !creeps_to_be_send.empty();
  // With an interval of 2 s and 0.5 s left the bar shows 25.
  if (send_bar_->visible) send_bar_->value = send_timer_->time_left() / default_time * 100;
  // The visible panel is itself the ended state, so `show_end` runs once.
  if (!end_panel_->visible && end_reached()) show_end();
}

void Mystic::show_end() {
  end_panel_->visible = true;
  // The boss still standing does not count: when the run ends at level 4, the panel shows 3.
  end_level_->text = ScreenText(tree()).tr_format("MYSTIC_END_LEVEL", {std::to_string(current_boss_level - 1)});
  // Coins of rarities the player owns no creep of cannot be spent: the panel says why they are left.
  end_note_->visible = mystic::total_coins(rarity_coins) > 0;
}

// Back to the mystic menu, which can start a new run.
void Mystic::leave() {
  // A second press before the deletion is carried out would play the closing sound again.
  if (is_queued_for_deletion()) return;
  utils(*tree()).play_effect("Close Window");
  queue_free();
}

}  // namespace game
