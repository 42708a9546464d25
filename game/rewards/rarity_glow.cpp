/*
 * Adds a glow centred on a picture and moves it behind that picture, with the tinted variant
 * reusing the rarity one.
 */
#include "game/rewards/rarity_glow.h"

#include <string>

#include "engine/ui/control.h"
#include "game/creeps/effects.h"

namespace game {

Effects* add_rarity_glow(engine::Control& parent, std::string_view rarity, const engine::Control& picture) {
  auto* glow = parent.add_child_new<Effects>();
  glow->rarity = std::string(rarity);
  glow->position = {(picture.offsets.left + picture.offsets.right) / 2, (picture.offsets.top + picture.offsets.bottom) / 2};
  // The glow is appended last, then takes the picture's index; the picture moves up one and draws
  // over it.
  parent.move_child(glow, picture.index_in_parent());
  return glow;
}

Effects* add_tinted_glow(engine::Control& parent, engine::Color tint, const engine::Control& picture) {
  Effects* glow = add_rarity_glow(parent, "common", picture);
  glow->no_use_rarity = true;
  glow->modulate = tint;
  return glow;
}

}  // namespace game
