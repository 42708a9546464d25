/*
 * Centres an animated sprite in a fixed 96 by 96 box that ignores the mouse, and starts the
 * animation named after the creep on entering the tree.
 */
#include "game/creeps/preview_card.h"

#include "engine/2d/animated_sprite2d.h"
#include "game/creeps/creep_frames.h"
#include "game/state/global.h"
#include "game/state/singletons.h"

namespace game {

namespace {
constexpr engine::Vector2 kSize{96, 96};
}

PreviewCard::PreviewCard() : engine::Control("PreviewCard") {
  set_size(kSize);
  mouse_filter = engine::MouseFilter::Ignore;
  sprite_ = add_child_new<engine::AnimatedSprite2D>("Sprite", creep_sprite_frames());
  sprite_->position = kSize / 2;
}

void PreviewCard::ready() {
  const Global* state = find_global(tree());
  // With no Global or no record for the id, no animation is started.
  if (const CreepRecord* creep = state ? state->Units.find(id) : nullptr) sprite_->play(creep_key(creep->name));
}

}  // namespace game
