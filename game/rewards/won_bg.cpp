/*
 * Builds a see-through-to-mouse layer of rays and a title, with the animation tied to the rays in
 * the constructor so that enter_tree can play it at once.
 */
#include "game/rewards/won_bg.h"

#include "engine/scene/animation_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/ui/screen_text.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

constexpr ui::Box kRays{88, 90, 400, 200};
constexpr ui::Box kTitle{0, 150, ui::kViewportWidth, 60};
constexpr engine::Color kRaysColour{1.0, 0.84, 0.3, 0.35};

}  // namespace

WonBg::WonBg() : engine::Control("WonBg") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  rays_ = ui_build::add<engine::ColorRect>(*this, kRays, "Rays", kRaysColour);
  rays_->mouse_filter = engine::MouseFilter::Ignore;
  title_ = ui_build::add_centred_label(*this, "Title", kTitle, {.font_size = 40});
  animation_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  // "winprize": the rays light up behind the title, then glow on.
  animation_->add_animation("winprize", {kRaysSeconds, false, {}, [this](double at) {
                              // `at` is divided by the animation's length, which makes the factor
                              // climb from 0 to 1: 0.6 seconds in, it is 0.6 / 1.2 = 0.5. This
                              // scales on top of the 0.35 alpha in kRaysColour.
                              rays_->modulate.a = at / kRaysSeconds;
                            }});
}

void WonBg::enter_tree() {
  animation_->play("winprize");
  title_->text = ScreenText(tree()).tr("YOU_WIN");
}

}  // namespace game
