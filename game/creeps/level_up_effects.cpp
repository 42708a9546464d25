/*
 * Plays a single "+1" burst and then frees its own node, so whoever adds it need not remove it.
 * The constructor prepares label and animation; ready() picks the colour and starts the run.
 */
#include "game/creeps/level_up_effects.h"

#include "engine/scene/animation_player.h"
#include "engine/ui/label.h"
#include "game/ui/ui_build.h"

namespace game {

namespace {
constexpr engine::Color kLevelColour = engine::Color::rgb8(255, 230, 90);
constexpr engine::Color kRankColour = engine::Color::rgb8(138, 43, 226);  // blue-violet
constexpr double kRise = 60;
}  // namespace

LevelUpEffects::LevelUpEffects() : engine::Node2D("LevelUpEffects") {
  plus_one_ = ui_build::add_label(*this, "PlusOne", {-60, -20, 120, 40}, "+1");
  plus_one_->font_size = 30;
  plus_one_->horizontal_alignment = engine::HAlign::Center;
  plus_one_->mouse_filter = engine::MouseFilter::Ignore;
  animation_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation burst;
  burst.length = kSeconds;
  burst.on_update = [this](double at) {
    // t goes from 0 to 1 over the burst: at 0.4 s it is 0.5, with the label 30 higher, at y -50,
    // and half transparent.
    double t = at / kSeconds;
    plus_one_->set_rect({{-60, -20 - kRise * t}, {120, 40}});
    plus_one_->modulate.a = 1 - t;
  };
  animation_->add_animation("levelup", std::move(burst));
  animation_->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
}

void LevelUpEffects::ready() {
  // Chosen here and not in the constructor, because rank_up is set between the two.
  plus_one_->font_color = rank_up ? kRankColour : kLevelColour;
  animation_->play("levelup");
}

}  // namespace game
