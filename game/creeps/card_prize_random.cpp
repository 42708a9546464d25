/*
 * Builds the pop-up for one won creep and fills it from the creep table. The constructor makes the
 * whole node tree without reading any game state; ready() then looks up card_id, sets the glow,
 * frame, name and sprite, and starts the growth animation. The button and the timer both lead to
 * close(), where closing_ lets just the first call through.
 */
#include "game/creeps/card_prize_random.h"

#include "engine/2d/animated_sprite2d.h"
#include "engine/scene/animation_player.h"
#include "engine/scene/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "game/creeps/creep_frames.h"
#include "game/creeps/effects.h"
#include "game/ui/backdrops.h"
#include "game/ui/ui_build.h"
#include "game/ui/z_layers.h"
#include "game/state/global.h"
#include "game/state/singletons.h"
#include "game/state/utils.h"

namespace game {

namespace {
constexpr ui::Box kCardBox{208, 330, 160, 210};
constexpr double kGrowSeconds = 0.35;
}  // namespace

CardPrizeRandom::CardPrizeRandom() : engine::Control("CardPrizeRandom") {
  ui_build::fill(*this);
  canvas_layer = draw_layer::kUi;
  z_index = z_layer::kPrize;
  // The dimming covers the whole screen, the bottom menu included: the pop-up is the one thing to read.
  add_child_new<Black>()->cover_parent();
  auto* card = ui_build::add<engine::Control>(*this, kCardBox, "Card");
  card->mouse_filter = engine::MouseFilter::Ignore;
  glow_ = card->add_child_new<Effects>();
  glow_->position = {kCardBox.width / 2, kCardBox.height / 2};
  glow_->size_scale = 2;
  frame_ = ui_build::add<engine::TextureRect>(*card, {0, 0, kCardBox.width, kCardBox.height}, "Card");
  frame_->mouse_filter = engine::MouseFilter::Ignore;
  name_ = ui_build::add_label(*card, "Name", {0, kCardBox.height - 40, kCardBox.width, 32});
  name_->horizontal_alignment = engine::HAlign::Center;
  name_->font_size = 18;
  unit_ = card->add_child_new<engine::AnimatedSprite2D>("Unit", creep_sprite_frames());
  unit_->position = {kCardBox.width / 2, 90};
  animation_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation grow;
  grow.length = kGrowSeconds;
  grow.on_update = [this](double at) {
    // The creep grows from half size to double size: 0.5 at the start, 1.25 at 0.175 s, 2 at 0.35
    // s. The min holds it at 2 if an update arrives later than the animation's length.
    double s = 0.5 + 1.5 * std::min(1.0, at / kGrowSeconds);
    unit_->scale = {s, s};
  };
  animation_->add_animation("New Anim", std::move(grow));
  close_ = ui_build::add_button(*this, "Close", {218, 580, 140, 52}, "OK");
  close_->pressed.connect(this, [this] { close(); });
  auto* timer = add_child_new<engine::Timer>("Timer", kShownSeconds, true, true);
  timer->timeout.connect(this, [this] { close(); });
}

void CardPrizeRandom::ready() {
  // The helpers and the state are both looked up as optional, so a tree without them gives a
  // silent or empty pop-up instead of a null access.
  if (const Utils* helpers = find_utils(tree())) helpers->play_effect("LuckyBox");
  const Global* state = find_global(tree());
  const CreepRecord* creep = state ? state->Units.find(card_id) : nullptr;
  if (!creep) return;  // a creep the table does not know: an empty frame, still closable
  glow_->rarity = creep->rarity;
  // A rarity with no entry in the picture table leaves the frame without a texture; the name and
  // the animation are still set.
  if (const TextureEntry* picture = Global::card_textures.find(creep->rarity)) frame_->texture = std::string(picture->texture);
  name_->text = creep->name;
  unit_->play(creep_key(creep->name));
  animation_->play("New Anim");
}

void CardPrizeRandom::close() {
  // The button and the timer can both fire before the node is gone, so the flag keeps the removal
  // from being queued twice.
  if (closing_) return;
  closing_ = true;
  queue_free();
}

}  // namespace game
