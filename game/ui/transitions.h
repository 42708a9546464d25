#pragma once
// Screen wipes: a black cover that slides away sideways, a band that stretches across the
// screen, and the node that sets a transition shader's cut-off. Each frees itself (the shader
// node aside) when its time is up.

#include <map>
#include <string>
#include <string_view>

#include "engine/ui/color_rect.h"

namespace engine {
class Timer;
}

namespace game {

// The black cover; at the physics rate it takes `rect_position_x` as its horizontal position.
class BlackCover : public engine::ColorRect {
 public:
  BlackCover();
  double rect_position_x = 0;

 protected:
  void physics_process(double delta) override;
};

class FullBlackToTransition : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/FullBlackToTransition";
  static constexpr double kDuration = 0.5;
  static constexpr double kDistance = 575;

  FullBlackToTransition();
  bool right_direction = true;

  BlackCover* effect() const { return effect_; }

 protected:
  void ready() override;

 private:
  BlackCover* effect_;
  engine::Timer* timer_;
};

// The band; at the physics rate it takes `x_scale` as its horizontal scale from `start_x`
// (a negative scale grows it leftward).
class StretchBand : public engine::ColorRect {
 public:
  static constexpr double kBaseWidth = 160;
  StretchBand();
  double x_scale = 2;
  double start_x = 0;

 protected:
  void physics_process(double delta) override;
};

class TrasitionEffect : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/TrasitionEffect";
  static constexpr double kDuration = 2;
  static constexpr double kTargetScale = 4.8;
  static constexpr double kLeftStart = -160;
  static constexpr double kRightStart = 575;

  TrasitionEffect();
  bool right_direction = true;

  StretchBand* effect() const { return effect_; }

 protected:
  void ready() override;

 private:
  StretchBand* effect_;
  engine::Timer* timer_;
};

// Hands `cutoff` to the parameters of the shader drawn over its rectangle.
class TrasitionShader : public engine::ColorRect {
 public:
  static constexpr std::string_view kScenePath = "Scenes/TrasitionShader";
  static inline double cutoff = 0.0;

  TrasitionShader();
  std::map<std::string, double> shader_params;

 protected:
  void ready() override;
};

}  // namespace game
