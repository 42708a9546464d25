/*
 * Runs each wipe from two clocks started together in `ready()`: a tween that changes a plain
 * number on the coloured rectangle, and a timer that frees the whole wipe. The rectangle turns
 * that number into offsets in its own physics step. The direction is read once in `ready()`, so it
 * must be set before the wipe enters the tree.
 */
#include "game/ui/transitions.h"

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"
#include "game/ui/ui_build.h"

namespace game {
namespace {

constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kBand{0.08, 0.06, 0.12, 1};

// The 1.0 is only an initial length: both wipes pass their own `kDuration` when they start the
// timer.
engine::Timer* add_end_timer(engine::Control& wipe) {
  auto* timer = wipe.add_child_new<engine::Timer>("Timer", 1.0, true);
  timer->timeout.connect(&wipe, [&wipe] { wipe.queue_free(); });
  return timer;
}

}  // namespace

BlackCover::BlackCover() : engine::ColorRect("effect", kBlack) {
  ui_build::place(*this, {0, 0, ui::kViewportWidth, ui::kViewportHeight});
  mouse_filter = engine::MouseFilter::Ignore;
}

void BlackCover::physics_process(double) {
  // The width is read before either offset changes; taken after the left edge moved, it would
  // shrink or grow the cover.
  double width = size().x;
  offsets.left = rect_position_x;
  offsets.right = rect_position_x + width;
}

FullBlackToTransition::FullBlackToTransition() : engine::Control("FullBlackToTransition") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  effect_ = add_child_new<BlackCover>();
  timer_ = add_end_timer(*this);
}

void FullBlackToTransition::ready() {
  double target = right_direction ? kDistance : -kDistance;
  timer_->start(kDuration);
  auto* tween = add_child_new<engine::Tween>();
  tween->tween_property(effect_, [cover = effect_](double x) { cover->rect_position_x = x; }, 0.0, target, kDuration,
                        engine::Ease::InOut, engine::Trans::Quint);
}

StretchBand::StretchBand() : engine::ColorRect("effect", kBand) {
  ui_build::place(*this, {0, 0, 0, ui::kViewportHeight});
  mouse_filter = engine::MouseFilter::Ignore;
}

void StretchBand::physics_process(double) {
  double width = kBaseWidth * std::abs(x_scale);
  // Offsets need left before right, so a negative scale moves the left edge instead of giving a
  // negative width: from 575, scale -4.8 spans -193 to 575.
  offsets.left = x_scale >= 0 ? start_x : start_x - width;
  offsets.right = offsets.left + width;
}

TrasitionEffect::TrasitionEffect() : engine::Control("TrasitionEffect") {
  ui_build::fill(*this);
  mouse_filter = engine::MouseFilter::Ignore;
  effect_ = add_child_new<StretchBand>();
  timer_ = add_end_timer(*this);
}

void TrasitionEffect::ready() {
  double target = right_direction ? kTargetScale : -kTargetScale;
  // The band starts at or beyond the side it grows from: rightward, 160 * 4.8 = 768 units from
  // -160 end at 608, past the 576 wide viewport.
  effect_->start_x = right_direction ? kLeftStart : kRightStart;
  timer_->start(kDuration);
  auto* tween = add_child_new<engine::Tween>();
  tween->tween_property(effect_, [band = effect_](double scale) { band->x_scale = scale; }, 0.0, target, kDuration,
                        engine::Ease::InOut, engine::Trans::Quint);
}

TrasitionShader::TrasitionShader() : engine::ColorRect("TrasitionShader") {
  mouse_filter = engine::MouseFilter::Ignore;
}

// Copies the value shared by all instances once; a later change to `cutoff` does not reach this
// node's parameters.
void TrasitionShader::ready() { shader_params["cutoff"] = cutoff; }

}  // namespace game
