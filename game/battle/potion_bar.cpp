/*
 * Builds the potion column in code and runs each drink from press to cooldown end. The constructor
 * creates the controls at their closed place, ready() applies the saved equipment and lock state,
 * and physics_process() slides the column and refreshes its numbers. A press goes through drink(),
 * which checks and pays for it, then apply(), which changes the creeps or towers. The slot's timer
 * later calls cooldown_ended(), which resets the boosted stats. Stock and equipment live in
 * Global, and the slot number indexes kRows, potions_ and g.consumables alike, so the three must
 * keep one order.
 */
#include "game/battle/potion_bar.h"

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "game/battle/potion_bar_layout.h"
#include "game/battle/tower.h"
#include "game/battle/unit.h"
#include "game/data/rune_effects.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

using potion_bar::kRows;

}  // namespace

PotionBar::PotionBar() : engine::Control("PotionBar") {
  // The bar fills its parent, so it has to ignore the mouse or it would catch presses meant for
  // what lies under it.
  mouse_filter = engine::MouseFilter::Ignore;
  ui_build::fill(*this);
  build();
}

// Needs the bar to be in the tree. The constructor runs build() before that, so build() may use
// state() only inside callbacks that fire later.
Global& PotionBar::state() const { return global(*tree()); }

void PotionBar::build() {
  using namespace potion_bar;
  // Shifts a box given from the health button's corner to the closed column: kShowConsumables at
  // -96, 0 lands at x 489, y 330.
  const auto at = [](const ui::Box& box) { return ui::Box{kClosedX + box.x, kTop + box.y, box.width, box.height}; };
  background_ = ui_build::add<engine::ColorRect>(*this, at(kBackground), "Background", engine::Color::rgb8(24, 20, 36, 210));
  background_->mouse_filter = engine::MouseFilter::Ignore;
  for (int slot = 0; slot < kPotions; ++slot) {
    const PotionRow& row = kRows[slot];
    Potion& potion = potions_[slot];
    auto* button = ui_build::add<engine::TextureButton>(
        *this, {kClosedX, kTop + kRowGap * slot, kButtonSize, kButtonSize}, std::string(row.button));
    button->texture_normal = std::string(row.picture);
    // The slot is captured by value, since the loop variable is gone by the time the button is
    // pressed.
    button->pressed.connect(this, [this, slot] { drink(slot); });
    potion.button = button;
    potion.indicator = ui_build::add<engine::ColorRect>(*button, kIndicator, "Indicator", engine::Color::rgb8(20, 20, 20, 220));
    potion.indicator->mouse_filter = engine::MouseFilter::Ignore;
    potion.quantity = ui_build::add_centred_label(*potion.indicator, "Quantity", {0, 0, kIndicator.width, kIndicator.height}, {.middle = true});
    potion.cooldown_bar = ui_build::add<engine::ProgressBar>(*button, kCooldownBar, "Cooldown");
    potion.cooldown_bar->fill_color = engine::Color::rgb8(120, 160, 240);
    potion.cooldown_bar->visible = false;
    potion.cooldown_label = ui_build::add_centred_label(*potion.cooldown_bar, "Label", {0, -22, kCooldownBar.width, 20}, {.middle = true});
    potion.timer = button->add_child_new<engine::Timer>(std::string(row.timer), row.cooldown, true);
    potion.timer->timeout.connect(this, [this, slot] { cooldown_ended(slot); });
  }
  // Separate from the time glass's 12 second cooldown: this one-shot timer measures how long the
  // towers stay stopped. The 1.5 is replaced in ready() by the value that follows from the runes.
  tower_timer_ = potions_[time_glass_potion_index].button->add_child_new<engine::Timer>("TowerTimer", 1.5, true);
  tower_timer_->timeout.connect(this, [this] {
    tree()->call_group_as<Tower>("towers", [](Tower* tower) { tower->time_glass = false; });
  });
  show_consumables_ = ui_build::add_button(*this, "ShowConsumables", at(kShowConsumables));
  show_label_ = ui_build::add_centred_label(*show_consumables_, "Label", {0, 0, kShowConsumables.width, kShowConsumables.height}, {.middle = true});
  show_consumables_->pressed.connect(this, [this] { toggle_open(); });
  lock_ = ui_build::add_button(*this, "Lock", at(kLock));
  // The lock flips a flag in Global, not in the bar, so the next bar's ready() finds it and starts
  // open.
  lock_->pressed.connect(this, [this] { state().keep_consumables_openned = !state().keep_consumables_openned; });
}

void PotionBar::ready() {
  Global& g = state();
  tower_timer_->set_wait_time(time_glass_seconds(g.runes));
  // Only the flag is set here. The column still stands at its closed x, and physics_process()
  // slides it out.
  if (g.keep_consumables_openned) consumables_section = true;
  bool any_equipped = false;
  for (const PotionRecord& record : g.consumables) any_equipped = any_equipped || record.is_equiped;
  if (!any_equipped) hide();
  show_label_->text = ScreenText(tree()).tr("SHOW_CONSUMABLES");
  for (int slot = 0; slot < kPotions; ++slot) {
    Potion& potion = potions_[slot];
    if (!g.consumables[slot].is_equiped) {
      // An empty slot keeps its place in the column as a black shape: the colour goes to zero
      // while the alpha stays.
      potion.button->modulate = {0, 0, 0, potion.button->modulate.a};
      potion.button->disabled = true;
      potion.indicator->hide();
    } else {
      potion.quantity->text = std::to_string(g.consumables[slot].quantity);
    }
    potion.timer->set_wait_time(kRows[slot].cooldown);
  }
}

void PotionBar::physics_process(double) {
  const Global& g = state();
  lock_->modulate.a = g.keep_consumables_openned ? 1 : 0.5;
  // The health button's x stands for the whole column, since slide() moves all parts by the same
  // amount.
  const double x = potions_[health_potion_index].button->global_position().x;
  // From 585 to 475 is 11 steps of 10, so the column lands exactly on its end. With a distance
  // that is no multiple of the step it would overshoot by less than one step and then rest, as
  // each test looks in one direction only.
  if (consumables_section && x > potion_bar::kOpenX) slide(-potion_bar::kSlideStep);
  else if (!consumables_section && x < potion_bar::kClosedX) slide(potion_bar::kSlideStep);
  for (int slot = 0; slot < kPotions; ++slot) {
    potions_[slot].quantity->text = std::to_string(g.consumables[slot].quantity);
    if (!potions_[slot].timer->is_stopped()) show_cooldown(slot);
  }
}

void PotionBar::slide(double dx) {
  // Background, toggle and lock are siblings of the potion buttons, so each is moved by itself.
  // Indicators and cooldown bars are children of the buttons and travel with them.
  for (engine::Control* part : {static_cast<engine::Control*>(background_), static_cast<engine::Control*>(show_consumables_),
                                static_cast<engine::Control*>(lock_)})
    part->set_position(part->position() + engine::Vector2{dx, 0});
  for (Potion& potion : potions_) potion.button->set_position(potion.button->position() + engine::Vector2{dx, 0});
}

// The whole seconds left, and a bar of (100 div the cooldown's whole seconds) per second left.
void PotionBar::show_cooldown(int slot) {
  Potion& potion = potions_[slot];
  const auto seconds_left = static_cast<std::int64_t>(potion.timer->time_left());
  // Must be at least 1, as it divides below; the shortest row has exactly 1.
  const auto whole_cooldown = static_cast<std::int64_t>(kRows[slot].cooldown);
  potion.cooldown_label->text = std::to_string(seconds_left);
  // The integer division comes first: for the 15 second speed potion 100 / 15 is 6, so 14 seconds
  // left give 84, and a full 15 would give 90, not 100.
  potion.cooldown_bar->value = static_cast<double>(100 / whole_cooldown * seconds_left);
}

void PotionBar::toggle_open() {
  consumables_section = !consumables_section;
  // The label names what the next press does, so an open bar reads CLOSE. Before the first press
  // it holds the SHOW_CONSUMABLES text from ready().
  show_label_->text = upper_case(ScreenText(tree()).tr(consumables_section ? "CLOSE" : "OPEN"));
}

void PotionBar::drink(int slot) {
  Global& g = state();
  Potion& potion = potions_[slot];
  PotionRecord& record = g.consumables[slot];
  // One drink per press, checked here: the potion is equipped, in stock and not cooling down.
  if (!record.is_equiped || record.quantity <= 0 || !potion.timer->is_stopped()) return;
  if (slot == speed_potion_index) g.active_consumables.speed_up = true;
  if (slot == defense_potion_index) g.active_consumables.defense_up = true;
  if (slot == attack_potion_index) g.active_consumables.attack_up = true;
  record.quantity -= 1;
  // Started before show_cooldown(), which reads the time left from this timer. A running timer is
  // also what makes drink() refuse a second press.
  potion.timer->start();
  potion.button->disabled = true;
  potion.cooldown_bar->visible = true;
  show_cooldown(slot);
  // The health sound is left to apply(), which plays it per healed creep; with no wounded creep on
  // the map the drink is silent, though the stock is still spent.
  if (slot != health_potion_index) utils(*tree()).play_effect(kRows[slot].sound);
  apply(slot);
}

void PotionBar::apply(int slot) {
  Global& g = state();
  const double strength = potion_strength(g.runes, kRows[slot].rune);
  engine::SceneTree& t = *tree();
  switch (slot) {
    case health_potion_index:
      t.call_group_as<Unit>("Creeps", [&](Unit* creep) {
        if (creep->max_health <= creep->health) return;
        // The heal is the creep's current health plus the strength's share of it, and it is added
        // on top of that health. At 100 of 400 health and a strength of 0.5, heal is 150 and
        // health becomes 250; at 200 of 400 the sum of 500 is cut to 400, while health_pot() still
        // gets the uncut 300.
        const Number heal = (creep->health + Number(creep->health.real() * strength).truncated()).truncated();
        creep->health = creep->health + heal > creep->max_health ? creep->max_health : creep->health + heal;
        creep->health_pot(heal);
        utils(t).play_effect(kRows[slot].sound);
      });
      break;
    case speed_potion_index:
      t.call_group_as<Unit>("Creeps", [&](Unit* creep) { creep->speed_pot(strength); });
      break;
    case defense_potion_index:
      t.call_group_as<Unit>("Creeps", [&](Unit* creep) {
        creep->defense_up_potion();
        // Raises the present value by a share: 40 with a strength of 0.5 becomes 60. The running
        // cooldown keeps a second drink from stacking on it, and cooldown_ended() puts the default
        // back.
        creep->defense = creep->defense + creep->defense * strength;
      });
      break;
    case attack_potion_index:
      t.call_group_as<Unit>("Creeps", [&](Unit* creep) {
        creep->attack_up_potion();
        creep->attack = creep->attack + creep->attack * strength;
      });
      break;
    case time_glass_potion_index:
      tower_timer_->start();
      t.call_group_as<Tower>("towers", [](Tower* tower) { tower->time_glass = true; });
      break;
  }
}

// Reopens the button and ends the timed boosts. Stats are set to the creep's default rather than
// divided back, so no rounding is left over, but any other change made to that stat meanwhile goes
// too. Health has nothing to undo, and the time glass ends through tower_timer_.
void PotionBar::cooldown_ended(int slot) {
  Potion& potion = potions_[slot];
  potion.button->disabled = false;
  potion.cooldown_bar->visible = false;
  engine::SceneTree& t = *tree();
  if (slot == speed_potion_index) t.call_group_as<Unit>("Creeps", [](Unit* creep) { creep->speed = creep->default_speed; });
  if (slot == defense_potion_index)
    t.call_group_as<Unit>("Creeps", [](Unit* creep) { creep->defense = creep->default_defense; });
  if (slot == attack_potion_index) t.call_group_as<Unit>("Creeps", [](Unit* creep) { creep->attack = creep->default_attack; });
}

}  // namespace game
