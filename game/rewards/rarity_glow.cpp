#include "game/rewards/rarity_glow.h"

#include "engine/ui/color_rect.h"
#include "game/state/utils.h"

namespace game {
namespace {

constexpr double kGlowAlpha = 0.45;
constexpr double kGlowMargin = 12;

}  // namespace

engine::Control* add_tinted_glow(engine::Control& parent, engine::Color tint, const engine::Control& picture) {
  auto* glow = parent.add_child_new<engine::ColorRect>("Glow", tint);
  glow->mouse_filter = engine::MouseFilter::Ignore;
  glow->anchors = picture.anchors;
  glow->offsets = {picture.offsets.left - kGlowMargin, picture.offsets.top - kGlowMargin,
                   picture.offsets.right + kGlowMargin, picture.offsets.bottom + kGlowMargin};
  parent.move_child(glow, picture.index_in_parent());
  return glow;
}

engine::Control* add_rarity_glow(engine::Control& parent, std::string_view rarity, const engine::Control& picture) {
  const engine::Color* colour = Utils::Colors.find(rarity);
  engine::Color tint = colour ? *colour : engine::Color{1, 1, 1, 1};
  tint.a = kGlowAlpha;
  return add_tinted_glow(parent, tint, picture);
}

}  // namespace game
