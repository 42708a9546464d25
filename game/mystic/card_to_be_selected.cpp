/*
 * Shows one creep offer at a time and turns a press into a spent coin and queued creeps.
 * `update_creep_id` draws the offer from the run's owned creeps and coins, and `set_buttom_image`
 * copies it to the nodes and sets `rarity`, the coin that a press will spend. The coins belong to
 * the `Mystic` run and are shared by its cards, so `process` checks them again every frame. The
 * first draw comes from the init timer, later ones from the refresh timer or a successful press.
 */
#include "game/mystic/card_to_be_selected.h"

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/battle/abilities/creep_battle_frames.h"
#include "game/mystic/mystic.h"
#include "game/mystic/mystic_layout.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

namespace layout = mystic_layout;

constexpr double kDimmed = 0.5;

}  // namespace

CardToBeSelected::CardToBeSelected(std::string name) : engine::Control(std::move(name)) {
  mouse_filter = engine::MouseFilter::Ignore;
  backing_ = ui_build::add<engine::ColorRect>(*this, {0, 0, layout::kCards[0].width, layout::kCards[0].height}, "Backing");
  backing_->mouse_filter = engine::MouseFilter::Ignore;
  name_ = ui_build::add_label(*this, "Name", layout::kCardName);
  name_->horizontal_alignment = engine::HAlign::Center;
  name_->font_color = engine::Color::rgb8(20, 20, 30);
  picture_ = add_child_new<engine::AnimatedSprite2D>("Creep", creep_battle_frames());
  picture_->position = layout::kCardCreep;
  picture_->scale = {1.4, 1.4};
  tag_ = ui_build::add<engine::TextureRect>(*this, layout::kCardTag, "ElementTag");
  mark_ = ui_build::add_label(*this, "Mark", layout::kCardMark, "X");
  mark_->font_size = 52;
  mark_->font_color = engine::Color::rgb8(220, 30, 30);
  mark_->horizontal_alignment = engine::HAlign::Center;
  mark_->visible = false;
  refresh_bar_ = ui_build::add<engine::ProgressBar>(*this, layout::kCardRefreshBar, "RefreshBar");
  select_ = ui_build::add_button(*this, "Select", layout::kCardSelect);
  select_->font_size = 20;
  select_->pressed.connect(this, [this] { on_select(); });
  player_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation init;
  init.length = layout::kCardInit;
  // The picture pops in from 60% to 100% of its 1.4 scale: halfway through, the factor is 0.6 +
  // 0.4 * 0.5 = 0.8.
  init.on_update = [this](double at) { picture_->scale = engine::Vector2{1.4, 1.4} * (0.6 + 0.4 * at / layout::kCardInit); };
  player_->add_animation("init", std::move(init));
  init_timer_ = add_child_new<engine::Timer>("Init", layout::kFirstOffer, true, true);
  init_timer_->timeout.connect(this, [this] { set_properties(); });
  refresh_timer_ = add_child_new<engine::Timer>("Refresh", layout::kCardRefresh, false, true);
  refresh_timer_->timeout.connect(this, [this] {
    // With nothing left to spend the old offer stays on the card, and `check_coins` keeps it
    // crossed out.
    const Mystic* run = mode();
    if (run && run->check_all_coins() > 0) set_properties();
  });
}

// Null outside a tree or without a run in the group. A non-null result therefore also proves that
// `tree()` can be used.
Mystic* CardToBeSelected::mode() const { return tree() ? tree()->first_in_group<Mystic>("Mystic") : nullptr; }

void CardToBeSelected::ready() {
  player_->play("init");
  select_->text = ScreenText(tree()).tr("MYSTIC_SELECT");
  set_buttom_image();
}

void CardToBeSelected::process(double) {
  const Mystic* run = mode();
  if (!run) return;
  // The bar runs down from 100 to 0 as the next draw comes nearer.
  refresh_bar_->value = refresh_timer_->time_left() / layout::kCardRefresh * 100;
  refresh_bar_->visible = run->check_all_coins() > 0;
  check_coins(*run);
}

// Another card may have spent the last coin of this rarity since the offer was drawn, so the
// button, the dimming and the mark follow the current count. A rarity missing from the map counts
// as no coin.
void CardToBeSelected::check_coins(const Mystic& run) {
  const auto found = run.get_rarity_coins().find(rarity);
  const bool has_coin = found != run.get_rarity_coins().end() && found->second > 0;
  // The "nothing" offer stays disabled whatever the coins.
  const bool can_pick = has_coin && creep.id != 0;
  select_->disabled = !can_pick;
  picture_->modulate.a = can_pick ? 1 : kDimmed;
  mark_->visible = !can_pick;
}

void CardToBeSelected::update_creep_id() {
  const Mystic* run = mode();
  if (!run) return;
  const std::vector<const mystic::MysticCreepOffer*> drawable =
      mystic::drawable_offers(run->get_owned_creeps(), run->get_rarity_coins());
  // The draw gives null when no offer is drawable; the card then falls back to a default offer.
  const mystic::MysticCreepOffer* const* drawn = global(*tree()).get_random(drawable);
  creep = drawn ? **drawn : mystic::MysticCreepOffer{};
}

void CardToBeSelected::set_buttom_image() {
  const std::string_view* picture = creep.element.empty() ? nullptr : Utils::elements.find(creep.element);
  tag_->visible = picture != nullptr;
  if (picture) tag_->texture = std::string(*picture);
  // `check_coins` and `on_select` work with `rarity`, not `creep.rarity`, so a new offer has to
  // pass through here before it can be picked.
  rarity = creep.rarity;
  if (const engine::Color* tint = Utils::Colors.find(rarity)) backing_->color = *tint;
  name_->text = creep.name;
  picture_->play(creep_key(creep.name));
}

void CardToBeSelected::set_properties() {
  update_creep_id();
  set_buttom_image();
}

void CardToBeSelected::on_select() {
  // Two presses in one frame pick once.
  const std::uint64_t frame = tree()->frame_count();
  // `pressed_once_` tells a pick made in frame 0 from no pick at all, since `pressed_frame_`
  // starts at 0.
  if (pressed_once_ && pressed_frame_ == frame) return;
  Mystic* run = mode();
  // The order matters: `spent_coins` takes the coin as it answers, so it is asked last, after the
  // run and the creep id have passed.
  if (!run || creep.id == 0 || !run->spent_coins(rarity)) return;
  pressed_once_ = true;
  pressed_frame_ = frame;
  // Restarting the timer gives the new offer a full refresh period.
  refresh_timer_->start();
  run->add_to_creeps_send(creep.id, rarity);
  run->update_rarity_coins();
  // Drawn after the coin is gone, so the next offer is chosen from the coins that are really left.
  set_properties();
  player_->play("init");
  player_->seek(0);
}

}  // namespace game
