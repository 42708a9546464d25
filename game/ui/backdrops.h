#pragma once
// Pieces that many screens place: the dimming backdrop, the two backgrounds that keep their
// bottom part a fixed distance above the bottom of the screen, the translated header and the
// decoration that runs along a path.

#include <string>
#include <string_view>

#include "engine/2d/path_follow2d.h"
#include "engine/ui/color_rect.h"

namespace engine {
class Label;
}

namespace game {

// Dims what is behind it. It covers the viewport less the bottom menu's strip, the whole viewport
// when `full`, or its parent's whole area after `cover_parent`.
class Black : public engine::ColorRect {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Black";
  static constexpr double kDimAlpha = 0.56;
  static constexpr double kDeeperAlpha = 0.6;
  static constexpr double kVeryDarkAlpha = 0.9;
  static constexpr double kHeightBelowViewport = 60;

  Black();
  double alpha = kDimAlpha;
  bool very_dark = false;
  bool full = false;

  void cover_parent();

 protected:
  void ready() override;
};

// Keeps its child `Bottom` at the viewport height less 300, at the physics rate.
class DefaultBackGround : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/DefaultBackGround";
  static constexpr double kBottomRise = 300;
  DefaultBackGround();
  engine::Control* bottom() const { return bottom_; }

 protected:
  void physics_process(double delta) override;

 private:
  engine::Control* bottom_;
};

// Places its child `Bottom` at the viewport height less `value` on start-up, and every frame
// while `use_process` is set.
class backgroundResponsive : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/backgroundResponsive";
  backgroundResponsive();
  bool use_process = false;
  double value = 540;
  engine::Control* bottom() const { return bottom_; }

 protected:
  void ready() override;
  void process(double delta) override;

 private:
  void place_bottom();
  engine::Control* bottom_;
};

// Shows the translation of `title` in its `Title` label.
class Header : public engine::Control {
 public:
  static constexpr std::string_view kScenePath = "Scenes/Header";
  Header();
  std::string title;
  engine::Label* title_label() const { return title_label_; }

 protected:
  void ready() override;

 private:
  engine::Label* title_label_;
};

// Runs along its path at 250 units per second.
class Follow : public engine::PathFollow2D {
 public:
  static constexpr double kSpeed = 250;
  Follow() : engine::PathFollow2D("Follow") {}

 protected:
  void process(double delta) override { set_offset(offset() + kSpeed * delta); }
};

}  // namespace game
