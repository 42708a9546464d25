/*
 * Draws a glow from three copies of one sprite, driven by two animation players that run side by
 * side. The pulse player writes animated_scale_ and the rotations, the rarity player writes the
 * colours, and process() multiplies the animated scale by size_scale into the sprites.
 */
#include "game/creeps/effects.h"

#include <cmath>
#include <numbers>

#include "engine/2d/sprite2d.h"
#include "engine/scene/animation_player.h"
#include "game/creeps/rarity_tint.h"

namespace game {

namespace {

constexpr const char* kPartNames[3] = {"BallGlow", "Effect1", "Effect2"};
constexpr double kPartSize[3] = {96, Effects::kLargestPart, 130};
constexpr double kPartAlpha[3] = {0.55, 0.28, 0.22};
constexpr double kPulseSeconds = 2;
constexpr const char* kRarities[4] = {"common", "uncommon", "rare", "legendary"};

}  // namespace

Effects::Effects() : engine::Node2D("Effects") {
  for (int i = 0; i < 3; ++i) {
    parts_[i] = add_child_new<engine::Sprite2D>(kPartNames[i], "Sprites/Effects/glow.png");
    parts_[i]->size = {kPartSize[i], kPartSize[i]};
    parts_[i]->modulate.a = kPartAlpha[i];
  }
  animation_ = add_child_new<engine::AnimationPlayer>("AnimationPlayer");
  engine::Animation pulse;
  pulse.length = kPulseSeconds;
  pulse.loop = true;
  pulse.on_update = [this](double at) {
    // The phase covers a full circle per pulse: at 0.5 s it is π/2 and the ball is at its largest,
    // 1.06. The offsets 2 and 4 keep the outer parts out of step with it and each other.
    double phase = at / kPulseSeconds * 2 * std::numbers::pi;
    animated_scale_[0] = 1 + 0.06 * std::sin(phase);
    animated_scale_[1] = 1 + kPulseGrowth * std::sin(phase + 2);
    animated_scale_[2] = 1 + kPulseGrowth * std::sin(phase + 4);
    // Over one pulse the outer parts make a quarter turn each, in opposite directions.
    parts_[1]->rotation = phase / 4;
    parts_[2]->rotation = -phase / 4;
  };
  animation_->add_animation("default", std::move(pulse));

  rarity_player_ = add_child_new<engine::AnimationPlayer>("RarityPlayer");
  for (const char* name : kRarities) {
    engine::Animation tint;
    tint.loop = true;
    tint.on_update = [this, colour = rarity_tint(name)](double) {
      // The whole modulate is replaced, so each part's own alpha has to be given again.
      for (int i = 0; i < 3; ++i) parts_[i]->modulate = {colour.r, colour.g, colour.b, kPartAlpha[i]};
    };
    rarity_player_->add_animation(name, std::move(tint));
  }
}

void Effects::ready() { animation_->play("default"); }

void Effects::process(double) {
  // Asking on each frame is what lets a change of rarity show without a setter. The string has to
  // be one of kRarities, the names the animations were added under.
  if (!no_use_rarity) rarity_player_->play(rarity);
  for (int i = 0; i < 3; ++i) parts_[i]->scale = engine::Vector2{1, 1} * (animated_scale_[i] * size_scale);
}

}  // namespace game
