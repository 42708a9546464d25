/*
 * Runs a send button from press to release. The host's fields are read once in ready(), so they
 * must be set before the button joins the tree. A press goes through pressed() to send(), which
 * takes one creep off the count, starts the countdown and hands the creep's id to the host of the
 * current game state. The global flag `idle_auto_sending` is shared by the buttons: a send raises
 * it, and the end of a countdown lowers it.
 */
#include "game/battle/unit_sender.h"

#include <algorithm>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/battle_hosts.h"
#include "game/battle/deck_sender.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

constexpr std::int64_t kPixie = 45;
constexpr engine::Color kCover{0, 0, 0, 0.55};

struct ElementTag {
  std::string_view element, picture;
};
constexpr ElementTag kElementTags[] = {{Constants::FIRE, "Sprites/UI/Misc/fire_tag.png"},
                                       {Constants::WATER, "Sprites/UI/Misc/water_tag.png"},
                                       {Constants::LIGHT, "Sprites/UI/Misc/light_tag.png"},
                                       {Constants::DARK, "Sprites/UI/Misc/dark_tag.png"}};

}  // namespace

// The returned view points into a constant table, so it stays valid after the call.
std::string_view element_tag(std::string_view element) {
  for (const ElementTag& tag : kElementTags)
    if (tag.element == element) return tag.picture;
  return {};
}

double UnitSender::countdown_seconds(double respawn_time, bool pixie_on_deck) {
  // A respawn time of 9 seconds gives 6, or 3 with the creep on the deck.
  return respawn_time / 3 * (pixie_on_deck ? 1 : 2);
}

double UnitSender::countdown_seconds(double respawn_time, const std::vector<std::int64_t>& deck) {
  return countdown_seconds(respawn_time, std::find(deck.begin(), deck.end(), kPixie) != deck.end());
}

UnitSender::UnitSender() : engine::Control("UnitSender") {
  add_to_group("unitsender");
  custom_minimum_size = kSize;  // the width the bar's row gives it
  set_size(kSize);
  send_ = ui_build::add<engine::TextureButton>(*this, {0, 0, kSize.x, kSize.y}, "Send");
  cover_ = ui_build::add<engine::TextureRect>(*this, {0, 0, kSize.x, kSize.y}, "SpriteCountingDown");
  cover_->modulate = kCover;
  // The cover lies over the whole button, so it must let the mouse through.
  cover_->mouse_filter = engine::MouseFilter::Ignore;
  cover_->hide();
  total_ = ui_build::add_label(*this, "Total", {0, kSize.y - 24, kSize.x - 6, 22});
  total_->horizontal_alignment = engine::HAlign::Right;
  total_->font_size = 18;
  total_->mouse_filter = engine::MouseFilter::Ignore;
  element_ = ui_build::add<engine::TextureRect>(*this, {4, 4, 24, 24}, "Element");
  element_->mouse_filter = engine::MouseFilter::Ignore;
  element_->hide();
  // The length of 1 second is only a starting value; ready() replaces it.
  timer_ = add_child_new<engine::Timer>("CountDown", 1.0, true);
  timer_->timeout.connect(this, [this] { countdown_ended(); });
  send_->pressed.connect(this, [this] { pressed(); });
}

void UnitSender::ready() {
  Global& g = global(*tree());
  const CreepRecord* record = g.Units.find(unit_id);
  // The record's element wins over one set by the host, which stays when the record is missing or
  // names none.
  if (record && !record->element.empty()) element = record->element;
  send_->texture_normal = sprite_texture;
  cover_->texture = sprite_texture;
  total_->text = std::to_string(wave_total);
  timer_->set_wait_time(countdown_seconds(countdown, g.deck));
  if (element && !element_tag(*element).empty()) {
    element_->texture = std::string(element_tag(*element));
    element_->show();
  }
}

bool UnitSender::counting_down() const { return timer_->time_left() > 0; }

void UnitSender::physics_process(double) { show_state(); }

void UnitSender::show_state() {
  total_->text = std::to_string(wave_total);
  // This only locks the button; unlocking is left to countdown_ended(). With no creeps left, the
  // next physics step locks it again after the countdown ends.
  if (counting_down() || wave_total <= 0) {
    send_->disabled = true;
    cover_->show();
  }
}

void UnitSender::countdown_ended() {
  send_->disabled = false;
  cover_->hide();
  global(*tree()).idle_auto_sending = false;
}

void UnitSender::start_countdown() { timer_->start(); }

void UnitSender::pressed() {
  // The shared flag is checked here and not in send(), so a direct call to send() is held back
  // only by this button's own countdown and count.
  if (global(*tree()).idle_auto_sending) return;
  send();
  if (auto* bar = tree()->first_in_group<DeckSender>("deck_sender")) bar->set_others_unities_in_countdown();
}

void UnitSender::send() {
  if (counting_down() || wave_total <= 0) return;
  Global& g = global(*tree());
  total_sent += 1;
  g.idle_auto_sending = true;
  start_countdown();
  wave_total -= 1;
  // Called after the countdown has started and the count has dropped, so the button locks and
  // shows the new total at once, without waiting for a physics step.
  show_state();
  std::string_view host_group;
  if (g.game_state == Constants::IDLE) host_group = "main";
  else if (g.game_state == Constants::BOSS_CHALLANGE || g.game_state == Constants::PLAYER_DUNGEON) host_group = "boss_challenge";
  // In any other game state no host is called, though the send has been counted and the countdown
  // runs.
  if (host_group.empty()) return;
  if (auto* host = tree()->first_in_group<SendHost>(host_group)) host->send_new_unit(unit_id);
}

}  // namespace game
