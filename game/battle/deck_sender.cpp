/*
 * Runs the deck bar, from its buttons to auto-send. The constructor builds an empty row and the
 * Auto button, and `add_deck_senders` fills the row when a fight starts. From then on the row's
 * children are the only list of senders, read afresh by each method that needs them. Two flags in
 * `Global` steer auto-send: `idle_auto` switches it on, and `idle_auto_sending` holds it back
 * while a send is under way.
 */
#include "game/battle/deck_sender.h"

#include <memory>
#include <string>

#include "engine/scene/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/battle/fast_forward.h"
#include "game/battle/unit_sender.h"
#include "game/data/creep_record.h"
#include "game/state/constants.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

constexpr std::int64_t kWitch = 33;
constexpr std::string_view kFrogCard = "Sprites/Units/cards_image/mrfrog.png";
constexpr ui::Box kColumns{8, 4, 424, UnitSender::kSize.y};
constexpr ui::Box kAuto{444, 10, 124, 80};
constexpr engine::Color kAutoOnTint = engine::Color::rgb8(200, 140, 255);
constexpr engine::Color kAutoOffTint = engine::Color::rgb8(200, 160, 120);

}  // namespace

std::string card_image(std::string_view creep_name) {
  return "Sprites/Units/cards_image/" + creep_key(creep_name) + ".png";
}

DeckSender::DeckSender() : engine::Control("Deck") {
  add_to_group("deck_sender");
  mouse_filter = engine::MouseFilter::Ignore;
  columns_ = ui_build::add<engine::HBoxContainer>(*this, kColumns, "Columns");
  columns_->separation = 8;
  columns_->mouse_filter = engine::MouseFilter::Ignore;
  auto_ = ui_build::add<engine::TextureButton>(*this, kAuto, "Auto");
  auto_->texture_normal = std::string(kAutoOff);
  auto_caption_ = ui_build::add_label(*auto_, "Label", {0, 0, kAuto.width, kAuto.height});
  auto_caption_->horizontal_alignment = engine::HAlign::Center;
  auto_caption_->vertical_alignment = engine::VAlign::Center;
  auto_caption_->font_size = 22;
  // The caption covers the whole button, so it has to let the mouse through for presses to reach
  // the button.
  auto_caption_->mouse_filter = engine::MouseFilter::Ignore;
  auto_->pressed.connect(this, [this] { auto_pressed(); });
}

void DeckSender::ready() { auto_caption_->text = ScreenText(tree()).tr("AUTO"); }

void DeckSender::add_deck_senders(Global& g, bool frog_faces) {
  // The lock lives in `Global` and can outlast a fight; left set, it would keep auto-send from
  // ever starting in the new one.
  g.idle_auto_sending = false;
  for (std::int64_t id : g.deck) {
    const CreepRecord* record = g.Units.find(id);
    // An id without a record gets no button, so there can be fewer senders than deck entries.
    if (!record) continue;
    auto sender = std::make_unique<UnitSender>();
    sender->countdown = record->respawn_time;
    sender->sprite_texture = frog_faces && id != kWitch ? std::string(kFrogCard) : card_image(record->name);
    sender->unit_id = id;
    sender->wave_total = record->wave_total;
    columns_->add_child(std::move(sender));
  }
}

std::vector<UnitSender*> DeckSender::senders() const {
  std::vector<UnitSender*> out;
  for (engine::Node* child : columns_->children())
    if (auto* sender = dynamic_cast<UnitSender*>(child)) out.push_back(sender);
  return out;
}

std::int64_t DeckSender::get_units_remaining() {
  total_unit = 0;
  for (UnitSender* sender : senders()) total_unit += sender->get_wave_left();
  return total_unit;
}

void DeckSender::set_others_unities_in_countdown() {
  for (UnitSender* sender : senders()) sender->start_countdown();
}

void DeckSender::physics_process(double) {
  Global& g = global(*tree());
  auto_->texture_normal = std::string(g.idle_auto ? kAutoOn : kAutoOff);
  auto_->modulate = g.idle_auto ? kAutoOnTint : kAutoOffTint;  // the state shows without the pictures too
  if (!g.idle_auto) return;
  const std::vector<UnitSender*> all = senders();
  // Drawn over the deck's size, not the number of senders. With five deck entries of which one is
  // unknown, a pick of 4 has no button, so this step sends nothing and the next one draws again.
  // The same test covers an empty deck.
  const std::int64_t pick = g.random(0, std::int64_t(g.deck.size()));
  if (g.idle_auto_sending || pick >= std::int64_t(all.size())) return;
  // In the player dungeon any result, won or lost, stops auto-send.
  const bool fight_over = g.game_state == Constants::PLAYER_DUNGEON && g.player_dungeon.victory.has_value();
  if (!fight_over) all[std::size_t(pick)]->send();
}

void DeckSender::auto_pressed() {
  Global& g = global(*tree());
  // Must run before the switch, since it takes `idle_auto` being off to mean that this press turns
  // it on.
  charge_for_auto_on(g);
  // During a rebirth run in the idle mode the press changes nothing; in the other modes it still
  // switches.
  if (!(g.reborn.is_active && g.game_state == Constants::IDLE)) g.idle_auto = !g.idle_auto;
}

}  // namespace game
